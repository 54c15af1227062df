#include "masters/ui/NameCorrectForm.h"

#include "settings/registration.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "lmstool/ui/screen_close.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::masters
{

namespace
{

using lm::vb::kCrLf;
const QString kEndLine = QStringLiteral("処理を終了する場合は「終了｣ﾎﾞﾀﾝをｸﾘｯｸします。");

// Column 1 in the kinds 車名 and 車体形状: the master's names to choose from, or a name typed.
class ChoiceDelegate : public QStyledItemDelegate
{
public:
    ChoiceDelegate(const QStringList& choices, QObject* parent)
        : QStyledItemDelegate(parent), choices_(choices)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The names go into the e-JIBAI name-conversion file and the conversion tables (CP932).
        if (choices_.isEmpty()) {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                Cp932Entry_Guard(line);
            return editor;
        }
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        Cp932Entry_Guard(box->lineEdit());
        box->addItems(choices_);
        box->setMaxVisibleItems(16);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    const QStringList& choices_;
};

} // namespace

NameCorrectForm::NameCorrectForm() : Screen(ScreenId::NameCorrectForm)
{
    setWindowTitle(QStringLiteral("車名・車体形状自動変換名称の修正"));
    auto* box = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* v = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("修正項目"), frame));
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("車名"), QStringLiteral("車体形状")});
    Combo1->setCurrentIndex(-1);
    Combo1->setMinimumWidth(200);
    top->addWidget(Combo1);
    top->addStretch(1);
    auto* focus = new ButtonFocusColour(this);
    const char16_t* captions[2] = {u" 登録", u" 終了"};
    const char16_t* tips[2] = {u"【修正項目】で選ばれた項目の自動変換名称を表示されている内容に変更します。",
                               u"自動変換名称の修正処理を終了します。"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        focus->watch(b);
        SSCommand1[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    top->addWidget(SSCommand1[0]);
    v->addLayout(top);
    TDBGrid1 = new QTableWidget(0, 2, frame);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->setHorizontalHeaderLabels({QStringLiteral("変換元の名称"), QStringLiteral("変換後の名称")});
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    TDBGrid1->setColumnWidth(0, 280);
    TDBGrid1->setItemDelegateForColumn(1, new ChoiceDelegate(choices_, TDBGrid1));
    v->addWidget(TDBGrid1);
    box->addWidget(frame, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(SSCommand1[1]);
    box->addLayout(foot);
    // Every edit of a cell goes into the rows at once.
    connect(TDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        const int r = item->row();
        if (r < 0 || r >= ConvRows.size())
            return;
        (item->column() == 0 ? ConvRows[r].source : ConvRows[r].converted) = item->text();
    });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    setMinimumSize(540, 480);
}

void NameCorrectForm::Form_Load()
{
    const QString bmp = settings::paths().BmpDir;
    SSCommand1[0]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("登録.gif")))));
    SSCommand1[1]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("終了.gif")))));
    eJibai = settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] == 1;
    show();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void NameCorrectForm::Form_Activate()
{
    placeInArea(4);
    if (!FirstActivate || closed_)
        return;
    FirstActivate = false;
    if (eJibai)
        Combo1->addItem(QStringLiteral("車名(e-JIBAI)"));
    ShownKind = -1;
    runState().WorkAbort = false;
    if (Combo1->currentIndex() == 0)
        Combo1_Click();
    else
        Combo1->setCurrentIndex(0);
}

void NameCorrectForm::Combo1_Click()
{
    const int kind = Combo1->currentIndex();
    if (kind < 0 || kind == ShownKind || closed_)
        return;
    NcList loaded;
    try {
        loaded = NameConv_Load(kind);
    } catch (const DbError& e) {
        e.raise();
        fail();
        return;
    }
    // An empty table leaves the list as it was.
    if (!loaded.rows.isEmpty() || kind == NcEJibai) {
        ConvRows = loaded.rows;
        loadedRows_ = loaded.rows;
    }
    showRows(loaded.choices);
    ShownKind = kind;
    if (TDBGrid1->rowCount() > 0)
        TDBGrid1->setCurrentCell(0, 1);
    TDBGrid1->setFocus();
}

bool NameCorrectForm::hasUnsavedEntries() const
{
    return ConvRows != loadedRows_;
}

void NameCorrectForm::showRows(const QStringList& choices)
{
    choices_ = choices;
    QSignalBlocker block(TDBGrid1);
    TDBGrid1->clearContents();
    TDBGrid1->setRowCount(int(ConvRows.size()));
    for (int r = 0; r < ConvRows.size(); ++r) {
        TDBGrid1->setItem(r, 0, new QTableWidgetItem(ConvRows[r].source));
        TDBGrid1->setItem(r, 1, new QTableWidgetItem(ConvRows[r].converted));
    }
}

void NameCorrectForm::SSCommand1_Click(int index)
{
    if (index == 1) {
        if (eJibai && !QFile::exists(NameConv_IniPath())) {
            Msg_Exclamation(QStringLiteral("自賠責(eJIBAI)の車名変換用INIﾌｧｲﾙが作成されていません。") +
                                kCrLf + QStringLiteral("「登録」ﾎﾞﾀﾝをｸﾘｯｸして車名変換用INIﾌｧｲﾙ作成後、") +
                                kCrLf + QStringLiteral("「終了」ﾎﾞﾀﾝをｸﾘｯｸしてください。"),
                            QStringLiteral("車名変換INIﾌｧｲﾙ作成"));
            SSCommand1[0]->setFocus();
            return;
        }
        // Edited cells are dropped only when the clerk says so; a refused close keeps the screen working.
        if (!mayDropEntries())
            return;
        closed_ = true;
        Screen_Close(this);
        return;
    }
    if (ShownKind == NcEJibai) {
        bool ok = true;
        QStringList changedElsewhere;
        ini::WriteReport report;
        const QStringList refused =
            NameConv_WriteIni(loadedRows_, ConvRows, NameConv_IniPath(), &ok, &changedElsewhere, &report);
        // A name the file cannot hold (Škoda, Mégane): nothing is written and the name is told.
        if (report.status == ini::WriteStatus::Unencodable) {
            settings::Registration_Told(report, QStringLiteral("車名変換INIﾌｧｲﾙ更新"));
            return;
        }
        if (!changedElsewhere.isEmpty()) {
            Msg_Exclamation(QStringLiteral("次の車名は他の端末で変更されています｡") + kCrLf +
                                changedElsewhere.join(kCrLf) + kCrLf +
                                QStringLiteral("保存されている内容を確認してから登録し直して下さい｡"),
                            QStringLiteral("車名変換INIﾌｧｲﾙ更新"));
            return;
        }
        if (!refused.isEmpty())
            Msg_Exclamation(
                QStringLiteral("次の車名は車名変換用INIﾌｧｲﾙに書き込めないため登録しませんでした。") + kCrLf +
                    QStringLiteral("(｢=｣｢[｣｢]｣、先頭の｢;｣、改行を含む名称)") + kCrLf + refused.join(kCrLf),
                QStringLiteral("車名変換INIﾌｧｲﾙ更新"));
        if (!ok) {
            Msg_Exclamation(QStringLiteral("車名変換用INIﾌｧｲﾙに書き込めませんでした。"),
                            QStringLiteral("車名変換INIﾌｧｲﾙ更新"));
            return;
        }
        Msg_Info(QStringLiteral("自賠責(eJIBAI)の車名変換用INIﾌｧｲﾙを書き換えました。") + kCrLf + kEndLine,
                 QStringLiteral("車名変換INIﾌｧｲﾙ更新"));
        loadedRows_ = ConvRows; // what the file holds now, for the next 登録
        return;
    }
    if (ShownKind < 0)
        return;
    try {
        if (!NameConv_Save(ShownKind, loadedRows_, ConvRows))
            return;
    } catch (const DbError& e) {
        e.raise();
        fail();
        return;
    }
    loadedRows_ = ConvRows;
    Msg_Info(Combo1->itemText(ShownKind) + QStringLiteral("の自動変換用ﾃﾞｰﾀﾍﾞｰｽを書き換えました。") + kCrLf +
                 kEndLine,
             QStringLiteral("自動変換ﾃﾞｰﾀﾍﾞｰｽ更新"));
}

void NameCorrectForm::fail()
{
    DbError_Report(QString());
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::masters
