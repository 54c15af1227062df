#pragma once
// The maintenance record sheet as far as the screens it opens use it on their way back: a window of that
// form name whose current tab can be focused.

#include <QWidget>

namespace lm::test
{

class SheetStandIn : public QWidget
{
    Q_OBJECT
public:
    SheetStandIn() { setObjectName(QStringLiteral("SeibiForm")); }
    int tabFocused = 0;
public Q_SLOTS:
    void TabFocus() { ++tabFocused; }
};

} // namespace lm::test
