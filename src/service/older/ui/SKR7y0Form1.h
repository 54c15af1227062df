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
    SKR7y0Form1();
};

} // namespace lm::service
