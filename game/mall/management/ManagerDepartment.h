#pragma once

// The roster a manager belongs to.
enum class ManagerDepartment { floor = 0, elevator = 1, warehouse = 2 };
