/*
 * Builds the window of one OCR sheet from its position table and keeps its widgets in step with an
 * OcrSheetState. What the clerk does mostly goes through runRule, which lets a free rule function
 * change the state and then calls apply to copy the state back into the widgets; a few handlers
 * only store a value. The flag applying_ marks that copying, so that signals raised by it do not
 * start rules again. widgets_ leads from a control's name and index to its widget, and refs_ leads
 * from a widget back to its name, for the event filter and the tab order. Form_Load opens the
 * state, and Form_Activate must follow once to fill it and to create the preview.
 */
#include "forms/ocr/ui/OcrSheetForm.h"

#include "base/files.h"
#include "base/focus_passing.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/form_helpers.h"
#include "forms/ocr/ocr_change_entry.h"
#include "forms/ocr/ocr_entry_rules.h"
#include "forms/ocr/ocr_load.h"
#include "forms/ocr/ocr_parties.h"
#include "forms/ocr/ocr_print_command.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/prompter.h"
#include "print/print_target.h"
#include "settings/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace lm::forms
{

namespace
{

// Twips to a pixel at 96 dpi: a twip is 1/1440 inch, and 1440 / 96 = 15. The position table and
// the state hold twips, the widgets pixels.
constexpr int kTwips = 15;

// Integer division drops the rest, so a left of 100 twips lands on pixel 6. A width or height
// under 15 twips would become 0 and is raised to 1.
QRect pixels(const print::ScreenPlace& p)
{
    return QRect(p.left / kTwips, p.top / kTwips, qMax(p.width / kTwips, 1), qMax(p.height / kTwips, 1));
}

// Existing pairs are first reduced to a bare line feed; without that step "\r\n" would grow to
// "\r\r\n". So "a\r\nb\nc" becomes "a\r\nb\r\nc", and text already in that form comes out
// unchanged.
QString toCrLf(const QString& plain)
{
    return QString(plain)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\n', QStringLiteral("\r\n"));
}

// The counterpart of toCrLf for the way from the state to the widget: QPlainTextEdit reports its
// line breaks as a bare line feed, so texts can be compared only in this form.
QString toPlain(const QString& crlf)
{
    return QString(crlf).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The key codes of the rules.
int vbKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return ocrkey::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ocrkey::Enter;
    case Qt::Key_PageUp:
        return ocrkey::PageUp;
    case Qt::Key_PageDown:
        return ocrkey::PageDown;
    case Qt::Key_Left:
        return ocrkey::Left;
    case Qt::Key_Up:
        return ocrkey::Up;
    case Qt::Key_Right:
        return ocrkey::Right;
    case Qt::Key_Down:
        return ocrkey::Down;
    default:
        // 0 stands for a key without a rule. The key rules also set their code to 0 to say that
        // they have used the key up, so no real key may be mapped to 0.
        return 0;
    }
}

QFont sized(QFont f, double points)
{
    f.setPointSizeF(points);
    return f;
}

// Changes only the Window role of the palette, which a label paints only with autoFillBackground
// on; buildControl turns that on for panels and marks.
void setBack(QWidget* w, quint32 bgr)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, vbColor(bgr));
    w->setPalette(pal);
}

} // namespace

// The widgets are built from the traits alone, before any vehicle is opened; values come with the
// first apply in Form_Load.
OcrSheetForm::OcrSheetForm(const OcrSheetTraits& traits)
    : Screen(ScreenId_Name(traits.screen)), state_(traits)
{
    guardsEntries = true;
    setWindowTitle(traits.caption);
    build();
    Timer1.setSingleShot(true);
    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &OcrSheetForm::Timer1_Timer);
    // The rules know no widgets, so the state gets this callback to learn where a selection list
    // belongs on the screen. It is part of the state object, and whoever replaces state_ must
    // carry it over, as reload does.
    state_.listPlace = [this](const OcrControlRef& ref) { return listPlace(ref); };
}

OcrSheetForm::~OcrSheetForm() = default;

// Creates the pages first, then the table's controls on them, then the bottom row and the change
// window. A tabCount of 0 or 1 gives one group box as the single page.
void OcrSheetForm::build()
{
    const OcrSheetTraits& t = state_.traits();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    QWidget* area = nullptr;
    if (t.tabCount > 1) {
        SSTab1 = new QTabWidget(this);
        SSTab1->setObjectName(QStringLiteral("SSTab1"));
        for (int i = 0; i < t.tabCount; ++i) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("SSFrame1_%1").arg(i));
            pages_.push_back(page);
            SSTab1->addTab(page, t.tabCaptions.value(i));
        }
        // A page key goes to whichever of the tab widget and its tab bar has the focus, so both
        // are watched.
        SSTab1->installEventFilter(this);
        SSTab1->tabBar()->installEventFilter(this);
        // Connected after the pages were added: the first addTab already emits currentChanged,
        // which would otherwise run the tab rule on a state not yet opened. It is also emitted
        // when apply selects a tab, hence the test of applying_.
        connect(SSTab1, &QTabWidget::currentChanged, this, [this](int i) {
            if (applying_)
                return;
            runRule([i](OcrSheetState& st) {
                st.Tab = i;
                OcrTab_Click(st);
            });
        });
        area = SSTab1;
    } else {
        SSFrame1 = new QGroupBox(this);
        SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
        pages_.push_back(SSFrame1);
        area = SSFrame1;
    }
    QSize extent(0, 0);
    std::vector<QSize> pageSize(pages_.size(), QSize(0, 0));
    for (const print::ScreenPlace& p : t.places()) {
        if (p.area == u'X')
            continue;
        // The area is a digit that names the page. digitValue gives -1 for a character that is no
        // digit, which is clamped to page 0; with three tabs a "5" ends on page 2.
        const size_t page = t.tabCount > 1 ? size_t(qBound(0, p.area.digitValue(), t.tabCount - 1)) : 0;
        QWidget* w = buildControl(p, pages_[page]);
        if (!w)
            continue;
        // A hidden control with a width still claims room, since a rule may show it later; only a
        // hidden one without width is left out. QRect::right() is the last pixel inside, so a
        // control at 10 with width 20 has right() 29 and asks for a page 37 wide.
        if (!p.hidden || p.width > 0)
            pageSize[page] = pageSize[page].expandedTo(QSize(pixels(p).right() + 8, pixels(p).bottom() + 8));
    }
    // The pages share the largest extent in both directions, so the window need not change its
    // size from tab to tab.
    for (size_t i = 0; i < pages_.size(); ++i)
        extent = extent.expandedTo(pageSize[i]);
    for (QWidget* page : pages_) {
        page->setMinimumSize(extent);
        // The one-character boxes are narrow: their character takes the whole box.
        page->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
    }
    outer->addWidget(area);
    outer->addWidget(buildBottom());
    buildChangeWindow();
}

// Chooses the widget by the control's name, connects its signals to the rules and registers it
// with wire. Returns nullptr for a name it does not build, such as the command buttons, which
// buildBottom makes; build skips those rows.
QWidget* OcrSheetForm::buildControl(const print::ScreenPlace& p, QWidget* page)
{
    QWidget* w = nullptr;
    const QRect r = pixels(p);
    if (p.control == ocrctl::Box) {
        auto* e = new ImText(page);
        // One character, converted to what the box's field takes; anything else is refused with a beep and
        // the note under the box that says what it takes.
        // A box of a two-box code is judged with what the other box holds, and its refusal says so.
        e->setConform([this, e, i = p.index](const QString& typed) {
            // An empty optional means refusal. The refusal text is renewed at that moment because
            // it depends on the typed text and on what the state holds in the other boxes; the
            // text set below is only the starting one.
            std::optional<QString> taken = OcrBox_Conform(state_, i, typed);
            if (!taken)
                e->setRefusalText(OcrBox_RefusalText(state_, i, typed));
            return taken;
        });
        e->setRefusalText(OcrBox_RefusalText(state_.traits(), p.index));
        e->setAlignment(Qt::AlignCenter);
        e->setFont(sized(e->font(), 10));
        e->setTextMargins(0, 0, 0, 0);
        // textEdited comes from the clerk's typing and not from setText, so the text that apply
        // writes does not come back here as an entry.
        connect(e, &QLineEdit::textEdited, this, [this, i = p.index](const QString& text) {
            runRule([i, text](OcrSheetState& st) {
                st.at(ocrctl::Box, i).Text = text;
                OcrBox_Change(st, i);
            });
        });
        w = e;
    } else if (p.control == ocrctl::Text1) {
        auto* e = new QPlainTextEdit(page);
        e->setTabChangesFocus(true);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A press lands on the field's viewport: it opens the field's selection list as well.
        e->viewport()->installEventFilter(this);
        // wire registers the edit itself, but mouse presses arrive at its viewport. With the same
        // name entered for the viewport, eventFilter treats such a press as one on the field.
        refs_.insert(e->viewport(), {p.control, p.index});
        e->setFont(sized(e->font(), 8.5));
        // A party's name or address takes what its two printed lines hold, and says what it cut.
        if (const std::optional<print::Box> printed = OcrParty_PrintedBox(state_.traits(), p.index))
            PlainEntry_Limit(
                e, [box = *printed](const QString& text) { return OcrParty_Holds(box, text); },
                [box = *printed] {
                    return QStringLiteral("この欄(%1文字)").arg(print::Box_Limit(box).chars);
                });
        // The sheet's rules take the field once the clerk's edit is through (they set fields and open
        // lists and messages).
        PlainEntry_AfterEdit(this, e, [this, e, i = p.index] {
            if (applying_)
                return;
            // The state keeps line breaks as "\r\n". Without the conversion a text of two lines
            // would differ from the stored one each time, and the change rule would run for the
            // sheet's own assignment.
            const QString text = toCrLf(e->toPlainText());
            if (const OcrCtl* c = state_.find(ocrctl::Text1, i); c && c->Text == text)
                return; // the sheet holds it already (its own assignment)
            runRule([i, text](OcrSheetState& st) {
                st.at(ocrctl::Text1, i).Text = text;
                OcrText1_Change(st, i);
            });
        });
        w = e;
    } else if (p.control == ocrctl::Panel || p.control == ocrctl::Mark || p.control == ocrctl::Caption ||
               p.control == ocrctl::Fixed || p.control == ocrctl::Example) {
        auto* l = new QLabel(page);
        if (p.control == ocrctl::Panel) {
            l->setFrameShape(QFrame::Box);
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            setBack(l, 0xFFFFFF);
            l->setFont(sized(l->font(), 10));
        } else if (p.control == ocrctl::Mark) {
            l->setAutoFillBackground(true);
            setBack(l, print::kLabelWhite);
        } else if (p.control == ocrctl::Example || p.control == ocrctl::Fixed) {
            // The fill-in examples and the sheet's fixed panels show their design caption.
            l->setFrameShape(QFrame::Box);
            l->setAlignment(Qt::AlignCenter);
            l->setFont(sized(l->font(), p.control == ocrctl::Example ? 9 : 10));
            l->setText(p.text);
        } else {
            l->setFont(sized(l->font(), 7.5));
            // The hand cursor shows only on captions that carry a tag in the position table.
            if (!p.tag.isEmpty())
                l->setCursor(Qt::PointingHandCursor);
        }
        w = l;
    } else if (p.control == ocrctl::Check1 || p.control == ocrctl::Kind) {
        auto* c = new QCheckBox(p.text, page);
        c->setFont(sized(c->font(), 7.5));
        // clicked is not emitted by setChecked, so apply can set the tick without running the
        // rule. The state keeps the tick as 1 or 0.
        connect(c, &QCheckBox::clicked, this, [this, name = p.control, i = p.index](bool on) {
            runRule([name, i, on](OcrSheetState& st) {
                st.at(name, i).Value = on ? 1 : 0;
                if (name == ocrctl::Kind)
                    OcrKind_Click(st, i);
                else
                    OcrCheck1_Click(st, i);
            });
        });
        w = c;
    } else if (p.control == ocrctl::Date) {
        auto* d = new ImDate(page);
        // A date is only stored: no rule runs and nothing is applied. An emptied field gives an
        // invalid QDate, which applyControl turns back into an empty value.
        connect(d, &ImDate::Change, this, [this, d, i = p.index] {
            if (applying_)
                return;
            state_.at(ocrctl::Date, i).Date = d->Value().toDate();
        });
        w = d;
    } else if (p.control == ocrctl::Combo) {
        Combo4 = new QComboBox(page);
        Combo4->setEditable(true);
        // The list starts with the "印字しない" entry; mid(1) drops that first entry for a sheet that
        // does not offer it.
        Combo4->addItems(state_.traits().comboOffersNoPrint ? ocrPrefectureList()
                                                            : ocrPrefectureList().mid(1));
        // Adding items to an empty combo box selects the first of them. Index -1 and the empty
        // edit text undo that, so that no prefecture stands there unasked.
        Combo4->setCurrentIndex(-1);
        Combo4->setEditText(QString());
        // activated reports a choice made by the clerk, not one set by code, and it is this choice
        // that runs the combo rule. Typed text is only stored, by the handler below.
        connect(Combo4, &QComboBox::activated, this, [this](int i) {
            const QString text = Combo4->itemText(i);
            runRule([text](OcrSheetState& st) {
                st.at(ocrctl::Combo, 0).Text = text;
                OcrCombo_Click(st);
            });
        });
        // Unlike textEdited this signal also follows setEditText, so what apply writes has to be
        // held off by the flag.
        connect(Combo4, &QComboBox::editTextChanged, this, [this](const QString& text) {
            if (!applying_)
                state_.at(ocrctl::Combo, 0).Text = text;
        });
        // In an editable combo box the inner line edit gets the keys. It is watched and named like
        // the combo box itself, so that keyEvent and the tab order find it.
        Combo4->lineEdit()->installEventFilter(this);
        refs_.insert(Combo4->lineEdit(), {ocrctl::Combo, 0});
        w = Combo4;
    }
    if (!w)
        return nullptr;
    // Gives names such as "imText2_82", made of the control's name and its index.
    w->setObjectName(QStringLiteral("%1_%2").arg(p.control, QString::number(p.index)));
    w->setGeometry(r);
    // A negative tab value takes the control out of the Tab order. Entry fields can still be
    // clicked into, labels take no focus at all, and the check boxes keep Qt's own policy.
    if (p.tab < 0 && p.control != ocrctl::Check1 && p.control != ocrctl::Kind)
        w->setFocusPolicy(p.control == ocrctl::Text1 || p.control == ocrctl::Box ||
                                  p.control == ocrctl::Date || p.control == ocrctl::Combo
                              ? Qt::ClickFocus
                              : Qt::NoFocus);
    wire(w, {p.control, p.index});
    return w;
}

// Goes through the table twice so that the fixed panels and check boxes stand to the left of the
// stretch and the buttons to its right, whatever the order of the rows.
QWidget* OcrSheetForm::buildBottom()
{
    const OcrSheetTraits& t = state_.traits();
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 0);
    for (const print::ScreenPlace& p : t.places()) {
        if (p.area != u'X')
            continue;
        if (p.control == ocrctl::Fixed) {
            auto* l = new QLabel(p.text, bar);
            l->setObjectName(QStringLiteral("SSPanel1_%1").arg(p.index));
            l->setFrameShape(QFrame::Panel);
            l->setMinimumWidth(p.width / kTwips);
            l->setVisible(!p.hidden);
            row->addWidget(l);
            wire(l, {ocrctl::Fixed, p.index});
        } else if (p.control == ocrctl::Check2) {
            auto* c = new QCheckBox(p.text, bar);
            c->setObjectName(QStringLiteral("SSCheck2_%1").arg(p.index));
            connect(c, &QCheckBox::clicked, this, [this, i = p.index](bool on) {
                runRule([i, on](OcrSheetState& st) {
                    st.at(ocrctl::Check2, i).Value = on ? 1 : 0;
                    OcrCheck2_Click(st, i);
                });
            });
            row->addWidget(c);
            wire(c, {ocrctl::Check2, p.index});
        }
    }
    row->addStretch(1);
    auto* focusColour = new ButtonFocusColour(this);
    for (const print::ScreenPlace& p : t.places()) {
        // SSCommand1 is indexed directly with the row's index, so only 0 to 2 may pass. The area
        // is not tested here, because buildControl makes no buttons and none can appear twice.
        if (p.control != ocrctl::Command || p.index < 0 || p.index > 2)
            continue;
        auto* b = new QPushButton(p.text, bar);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(p.index));
        b->setToolTip(t.commandTips.value(p.index));
        b->setMinimumSize(p.width / kTwips, p.height / kTwips);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, i = p.index] { SSCommand1_Click(i); });
        focusColour->watch(b);
        row->addWidget(b);
        SSCommand1[size_t(p.index)] = b;
        wire(b, {ocrctl::Command, p.index});
    }
    return bar;
}

// The frame is a child of the form but in none of its layouts, so it floats over the sheet. It is
// made once and stays hidden; applyChangeWindow fills, shows and centres it from state_.Change.
QWidget* OcrSheetForm::buildChangeWindow()
{
    SSPanel5 = new QFrame(this);
    SSPanel5->setObjectName(QStringLiteral("SSPanel5_0"));
    SSPanel5->setFrameShape(QFrame::Panel);
    SSPanel5->setFrameShadow(QFrame::Raised);
    SSPanel5->setAutoFillBackground(true);
    auto* grid = new QGridLayout(SSPanel5);
    SSPanel5Caption = new QLabel(QStringLiteral(" 申請書に印字するデータを入力して下さい。"), SSPanel5);
    SSPanel5Caption->setObjectName(QStringLiteral("SSPanel5_1"));
    grid->addWidget(SSPanel5Caption, 0, 0, 1, 5);
    for (int i = 0; i < 3; ++i) {
        Label5[size_t(i)] = new QLabel(SSPanel5);
        Label5[size_t(i)]->setObjectName(QStringLiteral("Label5_%1").arg(i));
    }
    grid->addWidget(Label5[1], 1, 0, 1, 5);
    grid->addWidget(Label5[2], 3, 0, 1, 5);
    for (int i = 0; i < 8; ++i) {
        auto* e = new ImText(SSPanel5);
        e->setObjectName(QStringLiteral("ImText5_%1").arg(i));
        // Fields 0 to 3 stand in row 2 and fields 4 to 7 in row 4, under their labels: field 5
        // goes to row 4, column 1. Column 4 is left for the two numbers.
        grid->addWidget(e, i < 4 ? 2 : 4, i % 4);
        // Typing is only noted in the state; no rule runs until the OK button asks for it.
        connect(e, &QLineEdit::textEdited, this,
                [this, i](const QString& text) { state_.Change.ImText5[size_t(i)].text = text; });
        ImText5[size_t(i)] = e;
        e->installEventFilter(this);
        // Entered in widgets_ only, so applyFocus can reach the field by name. As it is not in
        // refs_, Tab follows Qt's own order here and eventFilter handles the field in a loop of
        // its own.
        widgets_[{ocrctl::ChangeText, i}] = e;
    }
    for (int i = 0; i < 2; ++i) {
        auto* n = new ImNumber(SSPanel5);
        n->setObjectName(QStringLiteral("ImNumber5_%1").arg(i));
        n->setDisplayFormat(QStringLiteral("###,##0"));
        // The mileages of the change panel: what the sheet's check holds (0 to 999999 km).
        n->setRange(0, 999999);
        grid->addWidget(n, i == 0 ? 2 : 4, 4);
        ImNumber5[size_t(i)] = n;
        widgets_[{ocrctl::ChangeNumber, i}] = n;
    }
    // The first number is for display only; that is why just the second one reports its changes to
    // the state.
    ImNumber5[0]->setReadOnly(true);
    connect(ImNumber5[1], &ImNumber::Change, this, [this] {
        if (!applying_)
            state_.Change.ImNumber5[1] = ImNumber5[1]->Value().toDouble();
    });
    grid->addWidget(Label5[0], 5, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    auto* focusColour = new ButtonFocusColour(this);
    const char16_t* captions[2] = {u" OK", u" 中断"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), SSPanel5);
        b->setObjectName(QStringLiteral("SSCommand5_%1").arg(i));
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand5_Click(i); });
        focusColour->watch(b);
        buttons->addWidget(b);
        SSCommand5[size_t(i)] = b;
    }
    grid->addLayout(buttons, 6, 0, 1, 5);
    SSPanel5->hide();
    return SSPanel5;
}

// Enters the widget in both directions: apply and control() look it up by name, eventFilter and
// focusNextPrevChild by widget. A second widget with the same name and index would take the first
// one's place in widgets_, and the first would no longer be updated.
void OcrSheetForm::wire(QWidget* w, const OcrControlRef& ref)
{
    widgets_[{ref.control, ref.index}] = w;
    refs_.insert(w, ref);
    w->installEventFilter(this);
}

// Returns nullptr for a control this sheet does not have. Sheets differ in their tables, so
// callers must test the result.
QWidget* OcrSheetForm::control(const QString& name, int index) const
{
    const auto it = widgets_.find({name, index});
    return it == widgets_.end() ? nullptr : it->second;
}

// This and the typed lookups below give nullptr both for a control that is absent and for one of
// another widget class.
ImText* OcrSheetForm::box(int index) const
{
    return qobject_cast<ImText*>(control(ocrctl::Box, index));
}

QPlainTextEdit* OcrSheetForm::field(int index) const
{
    return qobject_cast<QPlainTextEdit*>(control(ocrctl::Text1, index));
}

QLabel* OcrSheetForm::label(const QString& name, int index) const
{
    return qobject_cast<QLabel*>(control(name, index));
}

QCheckBox* OcrSheetForm::check(const QString& name, int index) const
{
    return qobject_cast<QCheckBox*>(control(name, index));
}

ImDate* OcrSheetForm::date(int index) const
{
    return qobject_cast<ImDate*>(control(ocrctl::Date, index));
}

// vehicle_ must be set before this runs, since the sheet is opened with its id. The widgets are
// filled from the opened state before the frame is sized and placed, and the sheet's fill waits
// for the first activation.
void OcrSheetForm::Form_Load()
{
    const OcrSheetTraits& t = state_.traits();
    Form_LockDropDowns(this);
    // Override cursors are stacked and each restore takes off one, so the loop runs until none is
    // left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    const QString bmp = settings::paths().BmpDir;
    const auto picture = [&bmp](QPushButton* b, const QString& file) {
        // A sheet whose table lacks one of the command buttons leaves its pointer empty.
        if (b)
            b->setIcon(QIcon(QPixmap(Picture_Path(bmp, file))));
    };
    picture(SSCommand1[0], QStringLiteral("印刷.gif"));
    picture(SSCommand1[1], QStringLiteral("中断.gif"));
    picture(SSCommand1[2], QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"));
    picture(SSCommand5[0], QStringLiteral("登録.gif"));
    picture(SSCommand5[1], QStringLiteral("中断.gif"));
    opened_ = OcrSheet_Open(state_, OcrSettings::current(t), vehicle_.id);
    if (!opened_) {
        // Closing waits for the event loop, so the screen is not closed while Form_Load is still
        // running in its caller.
        QTimer::singleShot(0, this, [this] { closeScreen(); });
        return;
    }
    apply();
    Timer1.start();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->adjustSize();
        placeInArea(t.topDivisor);
    }
    Screen_ShowActivated(
        this, [] { return false; }, [this] { Form_Activate(); });
}

// Does its work once: it returns when the screen is closed, when the opening failed or when
// FirstActivate is no longer set. filling_ turns away an activation that arrives while the first
// fill is still running, for instance after a message.
void OcrSheetForm::Form_Activate()
{
    if (closed_ || !opened_ || !state_.FirstActivate || filling_)
        return;
    filling_ = true;
    // The preview exists from here on only, which is why the other methods test preview_ before
    // using it.
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &OcrSheetForm::Preview_PrevBtnClick);
    if (QWidget* main = window())
        preview_->setMainWindowSize(main->width() * kTwips, main->height() * kTwips);
    const bool filled = OcrSheet_FirstActivate(state_);
    filling_ = false;
    // The widgets take over the state even when the fill failed; the screen closes after that.
    apply();
    if (!filled)
        closeScreen();
}

// Starts again from a fresh state for the same vehicle, after a print that asked for it. The form
// is already on the screen, so the first-activation step is called directly and the existing
// preview is kept.
void OcrSheetForm::reload()
{
    const OcrSheetTraits& t = state_.traits();
    OcrSheetState fresh(t);
    // The new state has no callback yet; without this line selection lists would have no place
    // after a reload.
    fresh.listPlace = state_.listPlace;
    state_ = fresh;
    opened_ = OcrSheet_Open(state_, OcrSettings::current(t), vehicle_.id);
    filling_ = true;
    // The fill is skipped when the sheet could not be opened again, and the screen then closes
    // below.
    const bool filled = opened_ && OcrSheet_FirstActivate(state_);
    filling_ = false;
    apply();
    // The values just filled in are not the clerk's typing and should not raise the question about
    // dropped entries.
    entriesSaved();
    if (!filled)
        closeScreen();
}

void OcrSheetForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Set before the timer and the preview are stopped: single-shot calls still waiting in the
    // event loop and late preview buttons test this flag and do nothing. cancel is left as it is,
    // so this method never holds up the closing.
    closed_ = true;
    Timer1.stop();
    if (preview_)
        preview_->Close();
    showGuidePanel = true;
    keepBoard = false;
}

void OcrSheetForm::closeScreen()
{
    // A call that comes after the screen was unloaded and hidden ends here.
    if (closed_ && !isVisible())
        return;
    // The screen closes itself after printing, after a confirmed 中断 or when it cannot go on: no question.
    entriesSaved();
    Screen_Close(this);
}

void OcrSheetForm::Timer1_Timer()
{
    state_.Timer1Running = false;
}

// Runs the three buttons of the bottom row: print, leave and preview. Printing does not use
// runRule, because the outcome and a possible reload have to be dealt with between the rule and
// apply.
void OcrSheetForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    switch (index) {
    case 0: {
        const ScreenOutcome<> outcome = OcrPrint_Paper(state_);
        // After a reload the printed state is gone, so its outcome is dropped along with it.
        if (state_.ReloadAsked) {
            reload();
            break;
        }
        // The widgets first show what the print left in the state; the outcome is carried out
        // after that.
        apply();
        applyOutcome(outcome);
        break;
    }
    case 1:
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            closeScreen();
        break;
    case 2:
        if (!preview_)
            break;
        // The sheet's frame is minimised while the preview is up; Preview_PrevBtnClick brings it
        // back.
        if (QWidget* frame = parentWidget())
            frame->showMinimized();
        preview_->PreviewType = 1;
        preview_->setFormWidth(13020);
        preview_->setFormHeight(10305);
        preview_->setZoom(75);
        OcrPrint_Preview(state_, *preview_);
        break;
    default:
        break;
    }
}

// Any button of the preview brings the sheet's frame back, but only 2 and 3 close the preview.
// Button 3 then prints just as the sheet's own print button does; button 2 returns to the tab page
// or to the first command button, as the traits say.
void OcrSheetForm::Preview_PrevBtnClick(int BtnNo)
{
    if (closed_ || !preview_)
        return;
    if (QWidget* frame = parentWidget())
        frame->showNormal();
    if (BtnNo != 2 && BtnNo != 3)
        return;
    preview_->Close();
    if (BtnNo == 3) {
        SSCommand1_Click(0);
        return;
    }
    const bool toTab = state_.traits().previewReturnsToTab;
    runRule([toTab](OcrSheetState& st) {
        if (toTab)
            OcrTab_Click(st);
        else
            st.focus({ocrctl::Command, 0});
    });
}

void OcrSheetForm::SSCommand5_Click(int index)
{
    runRule([index](OcrSheetState& st) {
        if (index == 0)
            OcrChange_Ok(st);
        else
            OcrChange_Close(st);
    });
}

// The way by which events change the state. A call during apply or after closing is dropped, not
// queued, so a key code or result the caller passed in by reference keeps its old value. applying_
// is not set while the rule itself runs, so events handled inside a message or list that the rule
// opens can run rules of their own.
void OcrSheetForm::runRule(const std::function<void(OcrSheetState&)>& rule)
{
    if (closed_ || applying_)
        return;
    rule(state_);
    apply();
}

// This setter and those below change the state and let apply show it. Text put straight into a
// widget would be overwritten by the next apply.
void OcrSheetForm::setImText2(int index, const QString& text)
{
    runRule([index, text](OcrSheetState& st) { st.setImText2(index, text); });
}

void OcrSheetForm::setSSPanel2(int index, const QString& caption)
{
    runRule([index, caption](OcrSheetState& st) { st.setSSPanel2(index, caption); });
}

void OcrSheetForm::setLabel3(int index, quint32 backColor)
{
    runRule([index, backColor](OcrSheetState& st) { st.setLabel3(index, backColor); });
}

void OcrSheetForm::setSSPanel5Caption(int index, const QString& caption)
{
    runRule([index, caption](OcrSheetState& st) { st.setSSPanel5Caption(index, caption); });
}

void OcrSheetForm::setLabel5Caption(int index, const QString& caption)
{
    runRule([index, caption](OcrSheetState& st) { st.setLabel5Caption(index, caption); });
}

void OcrSheetForm::setImText5(int index, const print::OcrFieldSetup& setup)
{
    runRule([index, setup](OcrSheetState& st) { st.setImText5(index, setup); });
}

void OcrSheetForm::setImNumber5(int index, bool visible, double value)
{
    runRule([index, visible, value](OcrSheetState& st) { st.setImNumber5(index, visible, value); });
}

void OcrSheetForm::showPanelCentred()
{
    runRule([](OcrSheetState& st) { st.showPanelCentred(); });
}

// Copies the state into the widgets. The change window comes before the focus, since one of its
// fields may be the target, and the focus is moved after applying_ is cleared, so that rules
// started by the move are not dropped.
void OcrSheetForm::apply()
{
    applying_ = true;
    for (const auto& [key, w] : widgets_) {
        // A widget without an entry in the state keeps what it shows.
        const OcrCtl* c = state_.find(key.first, key.second);
        if (c)
            applyControl({key.first, key.second}, *c, w);
    }
    const bool mainOn = state_.MainAreaEnabled;
    if (SSTab1) {
        if (SSTab1->currentIndex() != state_.Tab)
            SSTab1->setCurrentIndex(state_.Tab);
        // Pages beyond the end of FrameEnabled count as enabled.
        for (size_t i = 0; i < pages_.size(); ++i)
            pages_[i]->setEnabled(i < state_.FrameEnabled.size() ? state_.FrameEnabled[i] : true);
        SSTab1->setEnabled(mainOn);
    } else if (SSFrame1) {
        SSFrame1->setEnabled(mainOn);
    }
    applyChangeWindow();
    applying_ = false;
    applyFocus();
    // A request for a beep holds for one apply; it is cleared before the sound.
    if (state_.Beep) {
        state_.Beep = false;
        prompter().beep();
    }
}

// Writes a property mostly only where it differs. Setting an equal text again would move the caret
// and lose the undo history while the clerk is typing, since apply runs after every edit that has
// a rule.
void OcrSheetForm::applyControl(const OcrControlRef& ref, const OcrCtl& c, QWidget* w)
{
    if (w->isEnabled() != c.Enabled && ref.control != ocrctl::Fixed)
        w->setEnabled(c.Enabled);
    // isHidden tells the widget's own setting. isVisible would be false for every control on a tab
    // that is not in front, and would not show whether the setting differs.
    if (w->isHidden() == c.Visible)
        w->setVisible(c.Visible);
    // A negative Left or Top means that the state gives no position, and the control stays at its
    // place from the table. A Left of 300 twips is pixel 20.
    if (c.Left >= 0 && c.Top >= 0 && w->pos() != QPoint(c.Left / kTwips, c.Top / kTwips))
        w->move(c.Left / kTwips, c.Top / kTwips);
    if (auto* e = qobject_cast<ImText*>(w)) {
        if (e->text() != c.Text)
            e->setText(c.Text);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        const QString plain = toPlain(c.Text);
        if (t->toPlainText() != plain)
            t->setPlainText(plain);
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        if (b->isChecked() != (c.Value != 0))
            b->setChecked(c.Value != 0);
    } else if (auto* d = qobject_cast<ImDate*>(w)) {
        if (d->Value().toDate() != c.Date)
            d->setValue(c.Date.isValid() ? QVariant(c.Date) : QVariant());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->currentText() != c.Text)
            combo->setEditText(c.Text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // A mark cell shows its state by colour alone; its Text is not written to the label.
        if (ref.control == ocrctl::Mark) {
            if (l->palette().color(QPalette::Window) != vbColor(c.BackColor))
                setBack(l, c.BackColor);
        } else if (l->text() != c.Text) {
            l->setText(c.Text);
        }
        if (ref.control == ocrctl::Panel) {
            if (l->toolTip() != c.ToolTip)
                l->setToolTip(c.ToolTip);
            // The tag is what tells a panel that can be clicked for a change from a plain one. It
            // can change while the sheet is open, so the cursor is set on each apply.
            l->setCursor(c.Tag == QStringLiteral("EDIT○") ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
}

void OcrSheetForm::applyChangeWindow()
{
    const OcrChangeWindow& c = state_.Change;
    SSPanel5Caption->setText(c.Prompt.isEmpty() ? QStringLiteral(" 申請書に印字するデータを入力して下さい。")
                                                : c.Prompt);
    for (int i = 0; i < 3; ++i)
        Label5[size_t(i)]->setText(c.Label5[size_t(i)]);
    for (int i = 0; i < 8; ++i) {
        const print::OcrFieldSetup& s = c.ImText5[size_t(i)];
        ImText* e = ImText5[size_t(i)];
        e->setVisible(s.visible);
        e->setEnabled(s.enabled);
        e->setReadOnly(s.locked);
        // The length has to be set before the text: a line edit cuts what it is given to its
        // present limit, so going from 4 to 7 characters in the other order would lose the last
        // three. A negative length leaves the limit alone.
        if (s.maxLength >= 0 && e->MaxLength() != s.maxLength)
            e->setMaxLength(s.maxLength);
        if (s.widthTwips > 0)
            e->setMinimumWidth(s.widthTwips / kTwips);
        if (e->text() != s.text)
            e->setText(s.text);
        e->setTag(c.ImText5Tag[size_t(i)]);
    }
    for (int i = 0; i < 2; ++i) {
        ImNumber5[size_t(i)]->setVisible(c.NumbersVisible);
        if (ImNumber5[size_t(i)]->Value().toDouble() != c.ImNumber5[size_t(i)])
            ImNumber5[size_t(i)]->setValue(c.ImNumber5[size_t(i)]);
    }
    for (QPushButton* b : SSCommand5)
        b->setEnabled(c.Visible);
    // Size and place are worked out only when the window opens, after its fields and labels were
    // set, so a later apply does not move it. A window 400 wide on a form 1000 wide starts at
    // (1000 - 400) / 2 = 300.
    if (c.Visible != SSPanel5->isVisible()) {
        SSPanel5->setVisible(c.Visible);
        if (c.Visible) {
            SSPanel5->adjustSize();
            SSPanel5->move((width() - SSPanel5->width()) / 2, (height() - SSPanel5->height()) / 2);
            SSPanel5->raise();
        }
    }
}

void OcrSheetForm::applyFocus()
{
    const OcrControlRef f = state_.Focus;
    // The request is cleared before the focus moves, so it works once and a handler started by the
    // move can leave a new one. A target that is absent or disabled is not tried again.
    state_.Focus = {};
    if (!f.valid())
        return;
    QWidget* w = control(f.control, f.index);
    if (!w || !w->isEnabled())
        return;
    w->setFocus(Qt::OtherFocusReason);
    // With the text selected, the next character replaces the old one, which a box of one
    // character needs.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
}

// Gives the lower left corner of the control on the screen, in twips: pixel (100, 200) becomes
// (1500, 3000). A control the sheet does not have gives (0, 0).
QPoint OcrSheetForm::listPlace(const OcrControlRef& ref) const
{
    const QWidget* w = control(ref.control, ref.index);
    if (!w)
        return {};
    return w->mapToGlobal(QPoint(0, w->height())) * kTwips;
}

// Follows the sheet's own tab order, which the state knows, when the focus is on a registered
// control. Qt's order applies when there is no such control, no valid target or no widget for it.
// keyEvent uses this too, to move on with Enter.
bool OcrSheetForm::focusNextPrevChild(bool next)
{
    QWidget* f = QApplication::focusWidget();
    const auto it = refs_.constFind(f);
    if (it != refs_.constEnd()) {
        const OcrControlRef target = state_.nextInTabOrder(*it, next);
        if (QWidget* w = target.valid() ? control(target.control, target.index) : nullptr) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->selectAll();
            return true;
        }
    }
    return Screen::focusNextPrevChild(next);
}

// Watches the tabs, the fields of the change window and the registered controls, in that order.
// Returning true keeps the event from the widget.
bool OcrSheetForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    // Page Up and Page Down on the tabs select the previous or the next page.
    if (SSTab1 && (watched == SSTab1 || watched == SSTab1->tabBar()) && event->type() == QEvent::KeyPress &&
        !closed_) {
        const int key = vbKey(static_cast<QKeyEvent*>(event)->key());
        if (key == ocrkey::PageUp || key == ocrkey::PageDown) {
            bool used = false;
            runRule([key, &used](OcrSheetState& st) { used = OcrPage_Key(st, key); });
            if (used)
                return true;
        }
    }
    if (w && !closed_) {
        for (int i = 0; i < 8; ++i) {
            if (w != ImText5[size_t(i)])
                continue;
            if (event->type() == QEvent::FocusIn) {
                // Put off until the focus change is complete, because the rule is followed by
                // apply, which may move the focus again.
                QTimer::singleShot(
                    0, this, [this, i] { runRule([i](OcrSheetState& st) { OcrChange_GotFocus(st, i); }); });
            } else if (event->type() == QEvent::KeyPress) {
                int key = vbKey(static_cast<QKeyEvent*>(event)->key());
                // Field 4 is the one that offers a list here. The key is swallowed at once and the
                // rule runs afterwards, so the code that the rule hands back in k is not looked
                // at.
                if (key == ocrkey::Down && i == 4) {
                    QTimer::singleShot(0, this, [this, i] {
                        runRule([this, i](OcrSheetState& st) {
                            int k = ocrkey::Down;
                            OcrChange_KeyDown(st, i, k, host().codeLists);
                        });
                    });
                    return true;
                }
            } else if (event->type() == QEvent::MouseButtonPress && i == 4 && state_.EditKind == 0) {
                QTimer::singleShot(0, this, [this, i] {
                    runRule([this, i](OcrSheetState& st) { OcrChange_MouseDown(st, i, host().codeLists); });
                });
                return true;
            }
        }
        const auto it = refs_.constFind(w);
        if (it != refs_.constEnd() && controlEvent(w, *it, event))
            return true;
    }
    return Screen::eventFilter(watched, event);
}

// Returns true only for keys that were used up. Mouse and focus events start rules but are still
// passed on to the widget.
bool OcrSheetForm::controlEvent(QWidget* w, const OcrControlRef& ref, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyEvent(w, ref, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        if (ref.control == ocrctl::Text1) {
            // Only the fields named in the traits have a selection list. It opens after the press
            // has been handled, so that the field has its focus and caret by then.
            for (const OcrPartyField& p : state_.traits().parties)
                if (p.index == ref.index && w->isEnabled()) {
                    QTimer::singleShot(0, this, [this, i = ref.index] {
                        runRule([this, i](OcrSheetState& st) { OcrParty_List(st, i, host().codeLists); });
                    });
                    break;
                }
        }
        return false;
    case QEvent::MouseButtonRelease:
        // A QLabel has no clicked signal, so the release of the button stands in for it.
        if (ref.control == ocrctl::Caption)
            runRule([i = ref.index](OcrSheetState& st) { OcrCaption_Click(st, i); });
        else if (ref.control == ocrctl::Mark)
            runRule([i = ref.index](OcrSheetState& st) { OcrMark_Click(st, i); });
        else if (ref.control == ocrctl::Panel)
            runRule([i = ref.index](OcrSheetState& st) { OcrPanel_Click(st, i); });
        return false;
    case QEvent::FocusIn:
        // The party rule changes the state directly, without apply; what it changes shows with the
        // next one. A box selects its text a moment later, because the mouse press that brought
        // the focus would otherwise set the caret and undo the selection.
        if (ref.control == ocrctl::Text1)
            OcrParty_GotFocus(state_, ref.index);
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && ref.control == ocrctl::Box)
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
        return false;
    case QEvent::FocusOut:
        // A loss of focus whose reason Focus_Passing accepts does not count as leaving the field.
        // The rule is put off so that the new control already has the focus when it runs.
        if (ref.control == ocrctl::Text1 && !Focus_Passing(static_cast<QFocusEvent*>(event)->reason()))
            QTimer::singleShot(0, this, [this, i = ref.index] {
                runRule([i](OcrSheetState& st) { OcrParty_LostFocus(st, i); });
            });
        return false;
    default:
        return false;
    }
}

// The rules take the key code by reference and set it to 0 when they have dealt with the key; the
// result then stops the widget from seeing it. A code left as it was goes on to the widget's own
// handling.
bool OcrSheetForm::keyEvent(QWidget* w, const OcrControlRef& ref, QKeyEvent* key)
{
    int code = vbKey(key->key());
    // Ordinary characters have no code and go straight to the widget, as does anything pressed
    // with Alt.
    if (code == 0 || key->modifiers() & Qt::AltModifier)
        return false;
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    if (ref.control == ocrctl::Box) {
        runRule([i = ref.index, &code](OcrSheetState& st) { OcrBox_KeyDown(st, i, code); });
        return code == 0;
    }
    if (ref.control == ocrctl::Text1) {
        if (code == ocrkey::Enter) {
            // Ctrl+Enter breaks the line; Enter moves on.
            if (ctrl) {
                static_cast<QPlainTextEdit*>(w)->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            focusNextPrevChild(true);
            return true;
        }
        if (code == ocrkey::Down || code == ocrkey::PageUp || code == ocrkey::PageDown) {
            // Down moves within a field of several lines until its last line.
            auto* t = static_cast<QPlainTextEdit*>(w);
            // Blocks are the lines parted by line breaks. In a field with two of them, Down on the
            // first moves the caret, and Down on the second runs the rule, which may open the
            // list.
            if (code == ocrkey::Down && t->textCursor().block().next().isValid())
                return false;
            runRule([this, i = ref.index, &code](OcrSheetState& st) {
                OcrText1_KeyDown(st, i, code, host().codeLists);
            });
            return code == 0;
        }
        return false;
    }
    if (ref.control == ocrctl::Date) {
        runRule([i = ref.index, &code](OcrSheetState& st) { OcrDate_KeyDown(st, i, code); });
        // Enter that the rule did not use up moves on to the next field.
        if (code == ocrkey::Enter) {
            focusNextPrevChild(true);
            return true;
        }
        return code == 0;
    }
    if (ref.control == ocrctl::Combo) {
        runRule([&code](OcrSheetState& st) { OcrCombo_KeyDown(st, code); });
        return code == 0;
    }
    // On the buttons only the page keys have a rule. OcrPage_Key answers by its result and not by
    // clearing the code, hence the separate flag, which stays false if the rule is not run.
    if (ref.control == ocrctl::Command && (code == ocrkey::PageUp || code == ocrkey::PageDown)) {
        bool used = false;
        runRule([&code, &used](OcrSheetState& st) { used = OcrPage_Key(st, code); });
        return used;
    }
    (void)w;
    return false;
}

} // namespace lm::forms
