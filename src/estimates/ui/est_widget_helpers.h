#pragma once
// Small pieces the estimate screens share: Enter in the entry fields (each watched field runs its own
// action, move the focus or calculate, once the field has taken its typed value) and the pictures of the
// command buttons from the picture folder.

#include "base/files.h"
#include "settings/paths.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace lm::estimates
{

// Calls `action` on Enter in any of the watched controls, after the control has taken its typed value.
class EnterKeys : public QObject
{
public:
    using QObject::QObject;
    void watch(QWidget* w, std::function<void()> action)
    {
        actions_.push_back({w, std::move(action)});
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        for (auto& [w, action] : actions_)
            if (w == watched) {
                w->clearFocus(); // a number box takes its typed text as it loses the focus
                QTimer::singleShot(0, this, action);
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<QWidget*, std::function<void()>>> actions_;
};

// The picture of a command button (a file of the picture folder); a missing one leaves the caption alone.
inline void Button_SetPicture(QPushButton* b, const QString& picture)
{
    const QString file = Picture_Path(settings::paths().BmpDir, picture);
    if (!file.isEmpty())
        b->setIcon(QIcon(file));
}

} // namespace lm::estimates
