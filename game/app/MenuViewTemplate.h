#pragma once

// The menu view "ViewMenu": the logo, six characters that make their entrance one after the
// other, Play and settings.
class MenuViewTemplate {
public:
    static constexpr const char* kPath = "ViewMenu";
    static void Register();
};
