#include "controls/entry_look.h"

#include <QEvent>
#include <QLineEdit>

namespace lm
{

void EntryLook_Changed(QLineEdit* box, const QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        box->setFrame(!box->isReadOnly());
}

} // namespace lm
