#pragma once

// Registers the templates of the research, boost, idle-cash, income offer and collect panels.
class MallIncomePanels {
public:
    static void Register();
};
