#include "masters/ui/OtherMstForm.h"

#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "controls/button_focus.h"
#include "controls/form_helpers.h"
#include "controls/twips.h"
#include "controls/value_follow.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/screen_close.h"
#include "masters/small_master_layout.h"
#include "masters/ui/MasterEditDialog.h"
#include "masters/ui/row_grid.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/master_paths.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace lm::masters
{

namespace
{

// The window's width in twips; its height follows the kind (LowerArea_Raise).
constexpr int kFormWidth = 10410;

void backColour(QLineEdit* e, const QColor& colour)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, colour);
    e->setPalette(p);
}

// The whole number a number field holds, or null.
QVariant valueOf(const ImNumber* e)
{
    const QVariant v = e->Value();
    return v.isNull() ? QVariant() : QVariant(qint64(v.toDouble()));
}

// The whole number typed into a number field, or null.
QVariant typedNumber(const ImNumber* e)
{
    bool ok = false;
    const qint64 n = e->text().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

// What a number field shows the clerk: nothing for an empty field, the typed number while it is edited
// (its text plain digits, not yet taken into its value: the window may have lost the focus meanwhile),
// else its value.
QVariant numberIn(const ImNumber* e)
{
    if (e->text().trimmed().isEmpty())
        return QVariant();
    const QVariant typed = typedNumber(e);
    if (!typed.isNull() && typed.toDouble() >= e->MinValue() && typed.toDouble() <= e->MaxValue())
        return typed;
    return valueOf(e);
}

} // namespace

OtherMstForm::OtherMstForm(QWidget* parent) : Screen(ScreenId::OtherMstForm, parent)
{
    setWindowTitle(QStringLiteral("各種マスター保守"));
    // The design places: the entry frame is tall enough for the roomiest kind (three rows, a tall third
    // field); a kind that needs less raises everything below its fields (LowerArea_Raise).
    outerFrame = new QFrame(this);
    outerFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    entryFrame = new QGroupBox(QStringLiteral("【 マスター内容 】"), outerFrame);
    listFrame = new QGroupBox(QStringLiteral("【 一覧 】"), outerFrame);
    for (int i = 0; i < 4; ++i)
        Label1[size_t(i)] = new QLabel(entryFrame);
    imText2 = new QLineEdit(entryFrame);
    imText2->setObjectName(QStringLiteral("imText2"));
    for (int i = 0; i < 3; ++i) {
        imText1[size_t(i)] = new QLineEdit(entryFrame);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        ImNumber1[size_t(i)] = new ImNumber(entryFrame);
        ImNumber1[size_t(i)]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[size_t(i)]->setInputDecimals(0);
        // A master's number (a weight, an amount) is never below nought.
        ImNumber1[size_t(i)]->setRange(0, 1e15);
    }
    // The weight-tax amounts show a yen mark and thousands separators while they are not being edited
    // (the mark as the program shows it everywhere, U+00A5).
    for (int i : {1, 2})
        ImNumber1[size_t(i)]->setDisplayFormat(QStringLiteral("\\¥##,##0"));
    for (int i = 0; i < 2; ++i) {
        Line1[size_t(i)] = new QFrame(entryFrame);
        Line1[size_t(i)]->setFrameStyle(QFrame::HLine | QFrame::Plain);
        Line1[size_t(i)]->setForegroundRole(i == 0 ? QPalette::Dark : QPalette::Light);
    }
    const char* const captions[] = {"変更", "削除", "追加"};
    const char* const tips[] = {"表示中データの名称を変更します(コード変更不可)",
                                "表示中データをマスターから削除します", "新しいデータを追加します"};
    for (int i = 0; i < 3; ++i) {
        SSCommand1[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), entryFrame);
        SSCommand1[size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    // Tab order in the entry frame: the fields, then 追加, 変更, 削除.
    setTabOrder(SSCommand1[2], SSCommand1[0]);
    setTabOrder(SSCommand1[0], SSCommand1[1]);
    auto* kindCaption = new QLabel(QStringLiteral("種類"), listFrame);
    Combo1 = new QComboBox(listFrame);
    SSPanel1 = new QLabel(QStringLiteral("登録件数"), listFrame);
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SSPanel1->setAlignment(Qt::AlignCenter);
    model_ = new QStandardItemModel(this);
    TDBGrid1 = RowView_Make(model_, listFrame);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    SSCommand2 = new QPushButton(QStringLiteral(" 終了"), this);
    SSCommand2->setToolTip(QStringLiteral("マスター保守を終了します"));
    const int w = kFormWidth;
    Twips_Place({{outerFrame, 60, 0, w - 285, 7665},
                 {entryFrame, 150, 120, w - 585, 2865},
                 {Line1[0], 120, 2160, w - 750, 15},
                 {Line1[1], 120, 2180, w - 750, 15},
                 {SSCommand1[2], w - 4650, 2265, 1260, 480},
                 {SSCommand1[0], w - 3330, 2265, 1260, 480},
                 {SSCommand1[1], w - 2010, 2265, 1260, 480},
                 {listFrame, 150, 3045, w - 585, 4500},
                 {kindCaption, 240, 345, 600, 270},
                 {Combo1, 900, 300, 4200, 360},
                 {SSPanel1, w - 4485, 300, 2400, 360},
                 {TDBGrid1, 180, 780, w - 945, 3600},
                 {SSCommand2, w - 1740, 7770, 1380, 450}});
    setFixedSize(Twips_ToPixels(w), Twips_ToPixels(8340));
    // The designed places, read once before anything moves.
    snap_.design = {Twips_Of(Line1[0]).top(),      Twips_Of(SSCommand1[0]).top(), Twips_Of(SSCommand2).top(),
                    Twips_Of(outerFrame).height(), Twips_Of(entryFrame).height(), Twips_Of(listFrame).top(),
                    Twips_Of(this).height()};
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Screen_Close(this); });
    // Names and amounts typed into the entry fields and not stored are asked for before the screen closes;
    // the kind list only chooses what is shown.
    guardsEntries = true;
    leaveUnwatched(listFrame);
    // The focused button turns cyan.
    auto* focus = new ButtonFocusColour(this);
    for (QPushButton* b : {SSCommand1[0], SSCommand1[1], SSCommand1[2], SSCommand2})
        focus->watch(b);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!snap_.filling)
            Combo1_Click();
    });
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { TDBGrid1_RowColChange(); });
    connect(imText2, &QLineEdit::textChanged, this,
            [this](const QString& t) { applyRule(SmField::Text2, t); });
    connect(imText1[0], &QLineEdit::textChanged, this,
            [this](const QString& t) { applyRule(SmField::Text1_0, t); });
    connect(imText1[0], &QLineEdit::editingFinished, this, [this] { imText1_LostFocus(0); });
    // The number fields' rules run when their number changes: as it is typed, when it is set, and once
    // more on leaving after typing, for an entry refused there (the value stays). Entering or leaving a
    // field only changes how its number is shown and runs no rule.
    for (int i = 0; i < 3; ++i) {
        ImNumber* n = ImNumber1[size_t(i)];
        connect(n, &QLineEdit::textEdited, this, [this, i, n] {
            snap_.edited[size_t(i)] = true;
            numberRule(i, typedNumber(n));
        });
        connect(n, &ImNumber::Change, this, [this, i, n] { numberRule(i, valueOf(n)); });
        connect(n, &ImNumber::LostFocus, this, [this, i, n] {
            if (std::exchange(snap_.edited[size_t(i)], false))
                numberRule(i, valueOf(n));
        });
    }
    // The entry fields hand what they show into the state as it changes: the commands read the state.
    for (SmField f : {SmField::Text2, SmField::Text1_0, SmField::Text1_1, SmField::Text1_2})
        Control_OnChange(this, field(f), [this, f] { snap_.fields[size_t(f)] = field(f)->text(); });
    for (int i = 0; i < 3; ++i) {
        ImNumber* n = ImNumber1[size_t(i)];
        const auto follow = [this, i, n] {
            snap_.fields[size_t(SmField::Number0) + size_t(i)] = numberIn(n);
        };
        Control_OnChange(this, static_cast<QLineEdit*>(n), follow);
        Control_OnChange(this, n, follow);
    }
    // The hold of the shown table is refreshed while the window stays open, so it never looks abandoned.
    holdRefresh_ = new QTimer(this);
    holdRefresh_->setInterval(10 * 60 * 1000);
    connect(holdRefresh_, &QTimer::timeout, this, [this] { snap_.hold.refresh(); });
}

OtherMstForm::~OtherMstForm() = default;

void OtherMstForm::Form_Load()
{
    snap_.firstActivate = true;
    Button_Pictures(settings::paths().BmpDir, {{SSCommand1[0], u"登録.gif"},
                                               {SSCommand1[1], u"削除.gif"},
                                               {SSCommand1[2], u"登録.gif"},
                                               {SSCommand2, u"終了.gif"}});
}

void OtherMstForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Each activation centres the window across the main window, a quarter of the room left from its top.
    placeInArea(4);
    if (snap_.firstActivate)
        Form_FirstActivate();
}

void OtherMstForm::Form_FirstActivate()
{
    snap_.firstActivate = false;
    MstEditor = std::make_unique<MasterEditDialog>(this);
    // The entry dialog asks and stores on its own.
    leaveUnwatched(MstEditor.get());
    MstEditor->ParentWidth = parentWidget() ? parentWidget()->width() * 15 : 0;
    MstEditor->ParentHeight = parentWidget() ? parentWidget()->height() * 15 : 0;
    runState().WorkAbort = false;
    snap_.list = SmallMaster_List(settings::prtIni().EJibaiLink(), settings::prtIni().UserVariantA);
    fillCombo();
    const int position = SmallMaster_PositionOf(snap_.list, snap_.openKind);
    holdRefresh_->start();
    if (position >= 0)
        Combo1->setCurrentIndex(position);
    else
        setButtons(false);
}

void OtherMstForm::Form_Unload(int& cancel)
{
    (void)cancel;
    snap_.hold.release();
    if (MstEditor)
        MstEditor->Close();
}

void OtherMstForm::fillCombo()
{
    snap_.filling = true;
    Combo1->clear();
    for (const SmKindEntry& e : snap_.list)
        Combo1->addItem(e.caption, e.kind);
    Combo1->setCurrentIndex(-1);
    snap_.filling = false;
}

void OtherMstForm::Combo1_Click()
{
    const SmOutcome out = SmallMasterFlow_Switch(snap_, Combo1->currentIndex(), SmallMaster_WaitFree);
    showKinds();
    applyOutcome(out);
}

void OtherMstForm::showKinds()
{
    bool same = Combo1->count() == snap_.list.size();
    for (int i = 0; same && i < Combo1->count(); ++i)
        same =
            Combo1->itemText(i) == snap_.list[i].caption && Combo1->itemData(i).toInt() == snap_.list[i].kind;
    if (!same)
        fillCombo();
    // The list stands on the kind shown and acted on.
    snap_.filling = true;
    Combo1->setCurrentIndex(snap_.shown.position);
    snap_.filling = false;
}

void OtherMstForm::setButtons(bool enabled)
{
    for (QPushButton* b : SSCommand1)
        b->setEnabled(enabled);
}

QLineEdit* OtherMstForm::field(SmField f) const
{
    switch (f) {
    case SmField::Text2:
        return imText2;
    case SmField::Text1_0:
    case SmField::Text1_1:
    case SmField::Text1_2:
        return imText1[size_t(int(f) - int(SmField::Text1_0))];
    case SmField::Number0:
    case SmField::Number1:
    case SmField::Number2:
        return ImNumber1[size_t(int(f) - int(SmField::Number0))];
    }
    return nullptr;
}

void OtherMstForm::layoutFor(int kind)
{
    const SmallMasterKind& k = SmallMaster_Kind(kind);
    const SmKindLayout layout = SmallMaster_Layout(kind);
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{imText2, imText1[0], imText1[1], imText1[2],
                                                          ImNumber1[0], ImNumber1[1], ImNumber1[2]}) {
        e->setVisible(false);
        e->setReadOnly(false);
        e->setFocusPolicy(Qt::StrongFocus);
        e->clear();
        backColour(e, palette().color(QPalette::Base));
    }
    for (ImNumber* n : ImNumber1)
        n->setValue(QVariant());
    // "n W": the width of n capital letters W in the window's font.
    const int wTwips = fontMetrics().horizontalAdvance(QLatin1Char('W')) * 15;
    // The backgrounds in the order of SmBack.
    const std::array<QColor, 3> backs{palette().color(QPalette::Base), palette().color(QPalette::Button),
                                      QColor(255, 255, 192)};
    for (const SmFieldPlace& p : layout.fields) {
        QLineEdit* e = field(p.field);
        // A wide font never carries a field past the end of the separator lines.
        Twips_Place({{e, p.left, p.top, std::min(p.widthW * wTwips, kFormWidth - 630 - 1020), p.height}});
        e->setVisible(true);
        e->setMaxLength(p.maxLength > 0 ? p.maxLength : 32767);
        if (p.rangeMax)
            static_cast<ImNumber*>(e)->setRange(0, *p.rangeMax);
        if (p.shownOnly) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        backColour(e, backs[size_t(p.back)]);
    }
    // A name that prints takes what its items hold (the entry dialog starts from what this field shows); a
    // stored name longer than that is shown whole.
    for (QLineEdit* e : imText1)
        delete e->validator();
    if (k.nameBox)
        BoxEntry_TakeLine(field(layout.nameField), *k.nameBox);
    if (k.extraBox)
        BoxEntry_TakeLine(field(SmField::Text1_1), *k.extraBox);
    for (QLabel* l : Label1)
        l->setVisible(false);
    for (const SmLabelPlace& p : layout.labels) {
        QLabel* l = Label1[size_t(p.index)];
        l->setText(p.text);
        l->setAlignment((p.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        l->adjustSize();
        const QRect over = p.over ? Twips_Of(field(*p.over)) : QRect();
        const int left = p.over ? over.left() : p.left;
        const int width = p.over ? over.width() : p.width > 0 ? p.width : Twips_Of(l).width();
        Twips_Place({{l, left, p.top - 45, width, 360}});
        l->setVisible(true);
    }
    SSCommand1[1]->setVisible(layout.addAndDelete);
    SSCommand1[2]->setVisible(layout.addAndDelete);
    raiseLowerArea(k.raise);
    const int position = snap_.shown.position;
    entryFrame->setTitle(QStringLiteral("【 ") + (position >= 0 ? snap_.list[position].caption : k.caption) +
                         QStringLiteral("マスター内容 】"));
}

void OtherMstForm::raiseLowerArea(int dy)
{
    const SmRaisedLayout r = LowerArea_Raise(snap_.design, dy);
    Twips_SetTop(Line1[0], r.line0Y);
    Twips_SetTop(Line1[1], r.line1Y);
    for (QPushButton* b : SSCommand1)
        Twips_SetTop(b, r.btnTop);
    Twips_SetTop(SSCommand2, r.closeBtnTop);
    Twips_SetHeight(entryFrame, r.entryFrameH);
    Twips_SetTop(listFrame, r.listFrameTop);
    Twips_SetHeight(outerFrame, r.outerFrameH);
    setFixedHeight(Twips_ToPixels(r.formH));
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->adjustSize();
}

bool OtherMstForm::loadRows()
{
    const int kind = snap_.shown.kind;
    const QStringList columns = SmallMaster_Columns(kind);
    model_->clear();
    QStringList headers = columns;
    if (kind == 14)
        headers[2] = QStringLiteral("ＪＡ");
    model_->setHorizontalHeaderLabels(headers);
    const std::optional<SmRows> rows = SmallMasterFlow_Rows(kind);
    if (!rows) {
        Screen_Close(this);
        return false;
    }
    const SmKindLayout layout = SmallMaster_Layout(kind);
    snap_.rows = rows->cells;
    for (const QVariantList& cells : rows->cells) {
        QList<QStandardItem*> row;
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QStandardItem(SmallMaster_CellText(kind, c, cells[c]));
            if (layout.amountColumns && c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << item;
        }
        model_->appendRow(row);
    }
    SSPanel1->setText(rows->countText);
    for (int c = 0; c < int(layout.columns.size()) && c < model_->columnCount(); ++c)
        TDBGrid1->setColumnWidth(c, Twips_ToPixels(layout.columns[size_t(c)]));
    if (model_->rowCount() > 0)
        TDBGrid1->setCurrentIndex(model_->index(0, 0));
    else
        TDBGrid1_RowColChange();
    return true;
}

QVariant OtherMstForm::cell(int row, int column) const
{
    if (row < 0 || row >= snap_.rows.size() || column >= snap_.rows[row].size())
        return {};
    return snap_.rows[row][column];
}

void OtherMstForm::TDBGrid1_RowColChange()
{
    snap_.row = TDBGrid1->currentIndex().row();
    if (snap_.busy)
        return;
    const QVariantList cells =
        snap_.row >= 0 && snap_.row < snap_.rows.size() ? snap_.rows[snap_.row] : QVariantList();
    const SmEntryFields f = SmallMaster_RowCopy(snap_.shown.kind, cells);
    // Left to right, as the cells come: the name rule has the last word on the buttons.
    imText2->setText(f.text2);
    ImNumber1[0]->setValue(f.number[0]);
    imText1[0]->setText(f.text1[0]);
    imText1[1]->setText(
        snap_.shown.kind == 2
            ? SmallMaster_CellText(2, 2, f.shapeKindCode.isEmpty() ? QVariant() : QVariant(f.shapeKindCode))
            : f.text1[1]);
    imText1[2]->setText(f.text1[2]);
    ImNumber1[1]->setValue(f.number[1]);
    ImNumber1[2]->setValue(f.number[2]);
    if (f.disableChange)
        SSCommand1[0]->setEnabled(false);
    // The fields show the row as stored: what was typed over the last one is stored or was left.
    entriesSaved();
}

void OtherMstForm::applyRule(SmField field, const QVariant& value, const QVariant& stored)
{
    if (!snap_.shown.writable || snap_.busy)
        return;
    const std::optional<bool> enabled = SmallMaster_ChangeRule(snap_.shown.kind, field, value, stored);
    if (!enabled)
        return;
    SSCommand1[0]->setEnabled(*enabled);
    SSCommand1[1]->setEnabled(*enabled);
}

void OtherMstForm::numberRule(int index, const QVariant& value)
{
    if (index == 0) {
        applyRule(SmField::Number0, value);
        return;
    }
    applyRule(index == 1 ? SmField::Number1 : SmField::Number2, value, cell(snap_.row, index));
}

void OtherMstForm::imText1_LostFocus(int index)
{
    if (index == 0)
        imText1[0]->setText(SmallMaster_TidyName(snap_.shown.kind, imText1[0]->text()));
}

QString OtherMstForm::codeText() const
{
    return OtherMst_FieldText(snap_, SmallMaster_Layout(snap_.shown.kind).codeField);
}

void OtherMstForm::findRow(const std::optional<QString>& key)
{
    // No code known (an empty table): the grid stays where the reload left it.
    if (!key)
        return;
    for (int r = 0; r < snap_.rows.size(); ++r) {
        if (cell(r, 0).toString().trimmed() == *key) {
            TDBGrid1->setCurrentIndex(model_->index(r, 0));
            return;
        }
    }
}

void OtherMstForm::SSCommand1_Click(int index)
{
    applyOutcome(SmallMasterFlow_Command(snap_, index, SmallMaster_WaitFree, [this, index] {
        runDialog(index == 0 ? 1 : index == 1 ? 2 : 0);
    }));
}

void OtherMstForm::reloadShown()
{
    if (!std::exchange(snap_.laidOut, true)) {
        layoutFor(snap_.shown.kind);
        setButtons(snap_.shown.writable);
    }
    if (loadRows())
        findRow(std::exchange(snap_.standOn, std::nullopt));
}

void OtherMstForm::runDialog(int operation)
{
    const SmallMasterKind& k = SmallMaster_Kind(snap_.shown.kind);
    const QString before = codeText();
    snap_.busy = true;
    const int position = snap_.shown.position;
    // The window lets go of its table while the dialog writes it.
    snap_.hold.release();
    MasterEditDialog& d = *MstEditor;
    d.MasterNo = k.masterNo;
    d.Title = k.dialogTitle;
    d.DatabaseFile = k.dbFile;
    d.TableName = k.dialogTable;
    d.CodeLength = k.textCode ? k.codeLength : int(QString::number(k.codeMax).size());
    d.CodeFormat = k.kind == 0 ? QStringLiteral("A9") : k.textCode ? QString() : QStringLiteral("9");
    d.CodeMaxValue = k.textCode ? QVariant() : QVariant(k.codeMax);
    d.NameLength = k.nameLength;
    d.NameBox = k.nameBox;
    d.ExtraBox = k.extraBox;
    d.Code = operation == 0 ? QString() : before;
    const auto shown = [this](SmField f) { return snap_.fields[size_t(f)].toString(); };
    d.Name = operation == 0 ? QString() : shown(SmallMaster_Layout(k.kind).nameField);
    d.Address = k.kind == 3 && operation != 0 ? shown(SmField::Text1_1) : QString();
    d.ExtraCode = k.kind == 14 && operation != 0 ? shown(SmField::Text1_2) : QString();
    d.CarNameList = k.kind == 1 ? settings::sysIni().CarModelDbList : QString();
    // The row as the grid shows it from the table, whatever the fields were typed over with.
    const int row = snap_.row;
    d.Stored = operation != 0 && row >= 0 ? std::optional<MasterEditShown>(MasterEditShown{
                                                cell(row, 1).toString(), cell(row, 2).toString()})
                                          : std::nullopt;
    d.NameCaption = QStringLiteral("名称");
    d.NameField = QStringLiteral("名称");
    d.MaintenanceMode = true;
    d.Operation = operation;
    d.Show(1);
    const bool done = d.Done;
    const QString result = done ? d.ResultCode : before;
    if (k.kind == 1 && done)
        settings::sysIni().CarModelDbList = d.NewCarNameList;
    d.Close();
    // Reload the kind as a fresh switch: the table may be held elsewhere by now.
    snap_.shown.position = -1;
    snap_.busy = false;
    snap_.filling = true;
    Combo1->setCurrentIndex(position);
    snap_.filling = false;
    Combo1_Click();
    if (!(operation == 2 && done))
        findRow(SmallMaster_RowKey(k.kind, result));
}

void OtherMstForm::closeByOutcome()
{
    Screen_Close(this);
}

} // namespace lm::masters
