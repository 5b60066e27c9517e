#pragma once

// The mall screen of the current mall on its own, with the services it runs on.
class MallCheckScene {
public:
    static constexpr const char* kName = "mall";
    static void Register();
};
