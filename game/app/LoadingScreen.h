#pragma once

// The loading scene's screen: the sky, the title, the progress bar with its
// caption and a tip, and the loader that drives them.
class LoadingScreen {
public:
    static void Build();
};
