#pragma once
// What the set-pattern screen's files share: its title, colours, the drag format of its lists, and the
// setting reads of its builders and handlers.

#include "platform/vb/vb.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace lm::masters::setmst
{

using lm::vb::kCrLf;
inline const QString kTitle = QStringLiteral("セットマスター保守");
inline const QColor kYellow(255, 255, 0);
inline const QColor kGrey(224, 224, 224);
inline const char* const kDragFormat = "application/x-lumesta-set-row";

inline int sysKeyInt(int key)
{
    const auto& k = settings::sysIni().key;
    return key < k.I.size() ? k.I[key] : 0;
}

inline QString sysKeyText(int key)
{
    const auto& k = settings::sysIni().key;
    return key < k.S.size() ? k.S[key] : QString();
}

inline int prtInt(int key)
{
    const auto& k = settings::prtIni().cond1;
    return key < k.I.size() ? k.I[key] : 0;
}

inline void paint(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

} // namespace lm::masters::setmst
