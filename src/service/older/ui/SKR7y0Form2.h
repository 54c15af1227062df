#pragma once
// The schedule screen of every vehicle: front and rear axle, the grid scrolls, one combined sheet.

#include "service/older/ui/VintraScreen.h"

namespace lm::service
{

class SKR7y0Form2 : public VintraScreen
{
    Q_OBJECT
public:
    explicit SKR7y0Form2(VintraPorts ports);
};

} // namespace lm::service
