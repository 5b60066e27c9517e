#pragma once
#include <string>

#include "engine/core/Component.h"

// Puts the text on its object in upper case once, when it starts.
class ToUpper : public engine::Component {
public:
    // Upper case of the letters that have one; other characters stay as they are.
    static std::string Upper(const std::string& utf8);

protected:
    void Start() override;
};
