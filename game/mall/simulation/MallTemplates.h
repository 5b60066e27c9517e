#pragma once

// Registers every template of the running mall: "MallTower", "Elevator", "Warehouse", "Floor",
// "UIPanel/Store" and the small ones the stations create (MallFigures). Registrations outlive
// engine resets; registering again replaces them.
class MallTemplates {
public:
    static void Register();
};
