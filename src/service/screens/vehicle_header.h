#pragma once
// The lines of the customer and vehicle header that the service screens and the diagnosis sheet's
// screen show alike.

#include <QString>

namespace lm::service
{

struct VehicleHeader {
    QString name, address1, address2;
    QString orderNo;
    bool orderVisible = true;
    QString plate, carName, model, firstRegistration, totalKm;
    QString phone, mail;
};

} // namespace lm::service
