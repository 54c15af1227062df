#include "setup/ui/setup_widgets.h"
#include "controls/form_helpers.h"

#include "controls/cp932_entry.h"
#include "controls/value_entry.h"
#include "lmstool/ui/box_entry.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "settings/paths.h"
#include "setup/number_pattern.h"

#include "controls/BrowseDialog.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lm::setup
{

QPushButton* commandButton(QWidget* parent, const QString& array, int index, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(array + QStringLiteral("_%1").arg(index));
    b->setAutoFillBackground(true);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const QString& array, int index, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(array + QStringLiteral("_%1").arg(index));
    return c;
}

QGroupBox* frameOf(std::span<QGroupBox*> frames, const QString& array, int index, const QString& caption,
                   QWidget* parent)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(array + QStringLiteral("_%1").arg(index));
    frames[size_t(index)] = f;
    return f;
}

QRadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    return r;
}

void Frames_StandClose(QWidget* root, int side)
{
    for (QLayout* l : root->findChildren<QLayout*>()) {
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(qMin(m.left(), side), qMin(m.top(), 3), qMin(m.right(), side),
                              qMin(m.bottom(), 3));
        if (auto* box = qobject_cast<QBoxLayout*>(l); box && box->direction() >= QBoxLayout::TopToBottom)
            box->setSpacing(qMin(box->spacing(), 3));
        else if (auto* grid = qobject_cast<QGridLayout*>(l))
            grid->setVerticalSpacing(qMin(grid->verticalSpacing(), 3));
    }
}

namespace
{
QLineEdit* settingsLine(QWidget* parent, const QString& name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    return t;
}
} // namespace

QLineEdit* textBox(QWidget* parent, const QString& name, print::Box printed)
{
    QLineEdit* t = settingsLine(parent, name);
    BoxEntry_TakeLine(t, printed);
    return t;
}

QLineEdit* textBox(QWidget* parent, const QString& name, ValueKind kind, const QString& caption, int length)
{
    QLineEdit* t = settingsLine(parent, name);
    t->setMaxLength(length);
    ValueEntry_Guard(t, kind, caption);
    return t;
}

QLineEdit* textBox(QWidget* parent, const QString& name, int length)
{
    QLineEdit* t = settingsLine(parent, name);
    // Every text of the settings screens goes into a CP932 settings file; a key or a paste past the length
    // is said (Entry_WatchLengthCuts).
    Cp932Entry_Guard(t);
    t->setMaxLength(length);
    return t;
}

std::array<QPushButton*, 2> registerButtons(QWidget* parent, const QString& array, QLayout* row)
{
    const char16_t* captions[2] = {u" 登録", u" 中断"};
    const char16_t* pictures[2] = {u"登録.gif", u"中断.gif"};
    std::array<QPushButton*, 2> b{};
    for (int i = 0; i < 2; ++i) {
        b[size_t(i)] = commandButton(parent, array, i, QString::fromUtf16(captions[i]));
        b[size_t(i)]->setIcon(QIcon(Picture_Path(settings::paths().BmpDir, QString::fromUtf16(pictures[i]))));
        row->addWidget(b[size_t(i)]);
    }
    Escape_Presses(parent, b[1]);
    return b;
}

QPlainTextEdit* multiLineBox(QWidget* parent, const QString& name, int height)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    t->setMaximumHeight(height);
    Cp932Entry_Guard(t);
    return t;
}

LvChoice* choiceOf(QWidget* parent, const QString& name, const QString& items, bool tickList, bool down)
{
    auto* c = new LvChoice(parent);
    c->setObjectName(name);
    c->setTickList(tickList);
    c->setContents(items);
    if (tickList || down)
        if (auto* box = qobject_cast<QBoxLayout*>(c->layout()))
            box->setDirection(QBoxLayout::TopToBottom);
    return c;
}

CSComboBox* codeCombo(QWidget* parent, const QString& array, int index)
{
    auto* c = new CSComboBox(parent);
    c->setObjectName(array + QStringLiteral("_%1").arg(index));
    c->setColumnWidths({0, 40});
    return c;
}

ImNumber* numberField(QWidget* parent, const QString& array, int index)
{
    auto* n = new ImNumber(parent);
    n->setObjectName(array + QStringLiteral("_%1").arg(index));
    n->setMaximumWidth(90);
    return n;
}

void setGreyed(QWidget* control, bool greyed)
{
    QPalette p = control->palette();
    const QPalette system = QApplication::palette(control);
    p.setColor(QPalette::Base, greyed ? system.color(QPalette::Button) : system.color(QPalette::Base));
    control->setPalette(p);
}

void showCombo(CSComboBox* combo, const QStringList& rows, QString code, bool enabled, bool greyed)
{
    QStringList current;
    for (int i = 0; i < combo->count(); ++i)
        current << combo->entry(i);
    if (current != rows) {
        // A refilled list settles on its first entry by itself, which may be the code to show: start from
        // no entry, so that choosing the code is a change its follower hands into the state.
        combo->clear();
        combo->addEntries(rows);
        combo->setCurrentIndex(-1);
    }
    combo->setCodeValue(code);
    combo->setEnabled(enabled);
    setGreyed(combo, greyed);
}

void showNumber(ImNumber* field, std::optional<double> value, const QString& format, double min, double max)
{
    field->setRange(min, max);
    field->setDisplayFormat(format);
    field->setInputDecimals(patternDecimals(format));
    field->setValue(value ? QVariant(*value) : QVariant());
}

std::optional<double> numberValue(const ImNumber* field)
{
    const QVariant v = field->Value();
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

QGroupBox* groupOf(QWidget* parent, const QString& caption, std::initializer_list<QWidget*> widgets)
{
    auto* g = new QGroupBox(caption, parent);
    auto* l = new QVBoxLayout(g);
    for (QWidget* w : widgets)
        l->addWidget(w);
    return g;
}

QString plainCrlf(const QPlainTextEdit* box)
{
    return box->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void showPlain(QPlainTextEdit* box, const QString& text)
{
    const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (box->toPlainText() != shown)
        box->setPlainText(shown);
}

void Folder_BrowseInto(QLineEdit* text, const QString& title, QWidget* owner)
{
    const QString folder = Folder_Browse(title, owner, text->text());
    if (folder.isEmpty())
        return;
    // The folder as this system names it, ending in its separator.
    text->setText(cfgpath::withTrailingSeparator(folder));
}

} // namespace lm::setup
