#pragma once
// The schedule screen of the vehicles that had the サクレム inspection: four wheels, the car picture, two
// sheets.

#include "service/older/ui/VintraScreen.h"

namespace lm::service
{

class SKR7y0Form1 : public VintraScreen
{
    Q_OBJECT
public:
    explicit SKR7y0Form1(VintraPorts ports);
};

} // namespace lm::service
