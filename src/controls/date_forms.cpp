/*
 * Looks up a kind's display pattern and sets it on the field.
 */
#include "controls/date_forms.h"

#include "controls/ImDate.h"

namespace lm
{

void DateForm_Apply(ImDate* field, DateKind kind)
{
    field->setDisplayFormat(DateForm_Pattern(kind));
}

} // namespace lm
