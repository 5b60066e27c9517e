#pragma once

// What a home view's button bar offers to others.
class IMapUIInterface {
public:
    virtual ~IMapUIInterface() = default;
    virtual void ShowUIPlay(int level) = 0;
};
