// The controls the intake rules can name are the controls of the screen's position table.
#include "jobs/intake/certificate_places.h"
#include "jobs/intake/doit_snapshot.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

TEST(DoitControls, EveryArrayTheRulesNameIsInThePositionTable)
{
    const QVector<print::ScreenPlace> places = print::certificatePlaces();
    for (const ControlArrayName& array : intake::kDoitControlNames) {
        QList<int> indices;
        for (const print::ScreenPlace& p : places)
            if (p.control == QLatin1String(array.name))
                indices << p.index;
        EXPECT_FALSE(indices.isEmpty()) << array.name;
        if (array.single) {
            EXPECT_EQ(indices, QList<int>{0}) << array.name << " is a single control";
        }
    }
}

} // namespace
} // namespace lm::test
