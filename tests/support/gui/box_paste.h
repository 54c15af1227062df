#pragma once
// Pastes into boxes of a screen, driven through their widgets: into each box more than any printed item
// holds, in full-width and in half-width characters, and what each box keeps checked against the items it
// feeds (support/box_check.h).

#include "support/box_check.h"

#include <QLineEdit>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lm::test
{

// `after` runs after each paste with where it was (e.g. to check what the screen said of the cut).
inline void BoxPastes_HeldWithinTheirItems(const std::vector<std::pair<QLineEdit*, print::Box>>& boxes,
                                           const std::function<void(const std::string&)>& after = {})
{
    for (const bool narrow : {false, true}) {
        for (const auto& [field, box] : boxes) {
            field->setEnabled(true);
            field->setReadOnly(false);
            field->setFocus();
            field->clear();
            field->insert(narrow ? QString(130, u'8') : BoxOverlong()); // as a paste inserts the clipboard
            const std::string where =
                field->objectName().toStdString() + (narrow ? " half-width" : " full-width");
            EXPECT_FALSE(field->text().isEmpty()) << where;
            EXPECT_TRUE(BoxHeldWithinItsItems(box, field->text(), where.c_str()));
            if (after)
                after(where);
        }
    }
}

} // namespace lm::test
