#pragma once

class DeliveryModel;

// What the buttons of every delivery widget do.
class DeliveryButtons {
public:
    // Sound and one collect, when one is due on server time.
    static void Collect(const DeliveryModel& model);
    // Opens the delivery's panel while it is not bought; silent while it is.
    static void Detail(const DeliveryModel& model);
};
