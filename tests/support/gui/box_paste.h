#pragma once
// Pastes into boxes of a screen, driven through their widgets: into each box more than any printed item
// holds, in full-width and in half-width characters, and what each box keeps checked against the items it
// feeds (support/box_check.h).

#include "support/box_check.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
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

// The text of `count` numbered lines, 「１行目」 to 「Ｎ行目」 (full-width digits), a line feed between.
inline QString NumberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        QString n = QString::number(i);
        for (QChar& c : n)
            c = QChar(c.unicode() - u'0' + u'０');
        lines << n + QStringLiteral("行目");
    }
    return lines.join(u'\n');
}

// Pastes `pasted` into an emptied box of lines as a clerk does (its tabs brought forward, the focus given,
// Ctrl+V) and waits, bounded, for the box to hold `kept`; false (the box's text said) when it does not.
inline ::testing::AssertionResult BoxLines_PasteKeeps(QPlainTextEdit* box, const QString& pasted,
                                                      const QString& kept)
{
    for (QWidget* w = box->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->widget(t)->isAncestorOf(box))
                    tabs->setCurrentIndex(t);
    if (!box->isVisible())
        return ::testing::AssertionFailure() << box->objectName().toStdString() << " not shown";
    box->setPlainText(QString());
    box->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    if (QTest::qWaitFor([&] { return box->toPlainText() == kept; }, 5000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << box->objectName().toStdString() << " kept " << box->toPlainText().split(u'\n').size()
           << " lines: " << box->toPlainText().toStdString();
}

} // namespace lm::test
