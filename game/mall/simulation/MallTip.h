#pragma once

// The short notice of the mall screen: a mall text shown over whatever is open.
class MallTip {
public:
    static void Show(int textId);
};
