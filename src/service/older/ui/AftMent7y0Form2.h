#pragma once
// The follow-up screen of every vehicle, found by its plate.

#include "service/older/ui/VintraScreen.h"

namespace lm::service
{

class AftMent7y0Form2 : public VintraScreen
{
    Q_OBJECT
public:
    explicit AftMent7y0Form2(VintraPorts ports);
};

} // namespace lm::service
