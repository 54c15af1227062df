/*
 * Looks up a form's control at any depth, after rewriting the bracketed index with an underscore.
 */
#include "controls/control_named.h"

#include <QWidget>

namespace lm
{

QWidget* Control_Named(const QWidget* form, const QString& name)
{
    const QString objectName = QString(name).replace(u'(', u'_').remove(u')');
    return form->findChild<QWidget*>(objectName);
}

} // namespace lm
