// Gives a module library a translation unit while its folder is empty.
