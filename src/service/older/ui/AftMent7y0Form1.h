#pragma once
// The follow-up screen of the vehicles that had the サクレム inspection, found by their plate.

#include "service/older/ui/VintraScreen.h"

namespace lm::service
{

class AftMent7y0Form1 : public VintraScreen
{
    Q_OBJECT
public:
    explicit AftMent7y0Form1(VintraPorts ports);
};

} // namespace lm::service
