#include "service/masters/ui/SKRMst1Form.h"

#include "base/files.h"
#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "settings/paths.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::service
{

SKRMst1Form::SKRMst1Form() : Screen(ScreenId::SKRMst1Form)
{
    setWindowTitle(QStringLiteral("サクレム各種名称保守"));
    build();
}

void SKRMst1Form::build()
{
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Label1[3] = new QLabel(QStringLiteral("種類"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    top->addWidget(Label1[3]);
    top->addWidget(Combo1);
    top->addStretch(1);
    box->addLayout(top);
    SSFrame1_1 = new QGroupBox(this);
    auto* g = new QGridLayout(SSFrame1_1);
    Label1[0] = new QLabel(SSFrame1_1);
    Label1[2] = new QLabel(SSFrame1_1);
    Label1[1] = new QLabel(QStringLiteral("単位"), SSFrame1_1);
    Label1[4] = new QLabel(QStringLiteral("部品コード"), SSFrame1_1);
    ImNumber1 = new ImNumber(SSFrame1_1);
    ImNumber1->setObjectName(QStringLiteral("ImNumber1"));
    ImNumber1->setRange(0, 99);
    ImNumber1->setInputDecimals(0);
    ImNumber1->setDisplayFormat(QStringLiteral("#0"));
    for (int i = 0; i < 2; ++i) {
        imText1[size_t(i)] = new ImText(SSFrame1_1);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
    }
    imText1[1]->setMaxLength(8);
    Combo2 = new QComboBox(SSFrame1_1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    g->addWidget(Label1[0], 0, 0);
    g->addWidget(ImNumber1, 0, 1);
    g->addWidget(Label1[2], 1, 0);
    g->addWidget(imText1[0], 1, 1, 1, 3);
    g->addWidget(Label1[1], 2, 0);
    g->addWidget(Combo2, 2, 1);
    g->addWidget(Label1[4], 2, 2);
    g->addWidget(imText1[1], 2, 3);
    box->addWidget(SSFrame1_1);
    auto* buttons = new QHBoxLayout;
    const char16_t* captions[] = {u"登録", u"削除", u"", u"表示消去"};
    const char16_t* tips[] = {u"【マスター内容】を登録します。",
                              u"【マスター内容】に表示されているデータを削除します。", u"",
                              u"【マスター内容】の表示をクリアします。"};
    for (int i : {0, 1, 3}) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand1[size_t(i)] = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    buttons->addStretch(1);
    box->addLayout(buttons);
    auto* list = new QGroupBox(QStringLiteral("【 一覧 】"), this);
    auto* lb = new QVBoxLayout(list);
    TDBGrid1 = new QTableWidget(0, 4, list);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->verticalHeader()->setVisible(false);
    lb->addWidget(TDBGrid1);
    SSPanel1 = new QLabel(list);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    lb->addWidget(SSPanel1);
    box->addWidget(list, 1);
    SSCommand2 = new QPushButton(QStringLiteral(" 終了"), this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2_0"));
    SSCommand2->setToolTip(QStringLiteral("サクレム各種名称保守を終了します。"));
    auto* end = new QHBoxLayout;
    end->addStretch(1);
    end->addWidget(SSCommand2);
    box->addLayout(end);
    // 終了 drops what was typed only when the clerk says so.
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        if (mayDropEntries())
            closeScreen();
    });
    guardsEntries = true;
    leaveUnwatched(Combo1); // the kind chooses the list shown
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(TDBGrid1, &QTableWidget::currentCellChanged, this, [this] { RowColChange(); });
    setMinimumSize(660, 560);
}

void SKRMst1Form::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const std::pair<int, const char16_t*> pictures[] = {{0, u"登録.gif"}, {1, u"削除.gif"}, {3, u"消去.gif"}};
    for (const auto& [i, file] : pictures)
        SSCommand1[size_t(i)]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QString::fromUtf16(file)))));
    SSCommand2->setIcon(QIcon(QPixmap(Picture_Path(bmp, QStringLiteral("終了.gif")))));
    firstActivate_ = true;
    show();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void SKRMst1Form::Form_Activate()
{
    if (firstFit_) {
        firstFit_ = false;
        fitWindow();
    }
    placeInArea(4);
    if (!firstActivate_ || closed_)
        return;
    s_.listedKind = -1;
    runState().WorkAbort = false;
    s_.kinds = Mst1_Kinds();
    {
        QSignalBlocker block(Combo1);
        Combo1->clear();
        for (const MstKind& k : s_.kinds)
            Combo1->addItem(k.entry);
        Combo1->setCurrentIndex(-1);
    }
    const int mode = std::clamp(int(open_.mode), 0, int(s_.kinds.size()) - 1);
    firstActivate_ = false;
    Combo1->setCurrentIndex(mode);
}

void SKRMst1Form::Form_Unload(int& cancel)
{
    (void)cancel;
}

void SKRMst1Form::applyLayout(const MstKind& kind)
{
    const bool parts = kind.parts();
    SSFrame1_1->setTitle(parts ? QStringLiteral("【 部品名マスター内容 】")
                               : QStringLiteral("【 ") + kind.entry + QStringLiteral("マスター内容 】"));
    Label1[0]->setText(parts ? QStringLiteral("部品番号") : QStringLiteral("番号"));
    Label1[2]->setText(parts ? QStringLiteral("部品名") : kind.entry);
    for (QWidget* w : {static_cast<QWidget*>(Label1[1]), static_cast<QWidget*>(Combo2),
                       static_cast<QWidget*>(Label1[4]), static_cast<QWidget*>(imText1[1])})
        w->setVisible(parts);
    TDBGrid1->setHorizontalHeaderLabels({QStringLiteral("番号"),
                                         parts ? QStringLiteral("部品名") : kind.entry,
                                         QStringLiteral("単位"), QStringLiteral("部品コード")});
    TDBGrid1->setColumnHidden(2, !parts);
    TDBGrid1->setColumnHidden(3, !parts);
    TDBGrid1->setColumnWidth(0, 50);
    TDBGrid1->setColumnWidth(1, parts ? 250 : 440);
    if (parts) {
        const MstKind units = s_.kinds.value(5);
        s_.units = Mst1_Rows(units, QStringLiteral("部品単位登録")).value_or(QVector<MstRow>{});
        QSignalBlocker block(Combo2);
        Combo2->clear();
        for (const MstRow& u : s_.units)
            Combo2->addItem(u.name, u.code);
    }
}

void SKRMst1Form::Combo1_Click()
{
    const int pos = Combo1->currentIndex();
    if (pos < 0 || pos == s_.listedKind || pos >= s_.kinds.size())
        return;
    const MstKind kind = s_.kinds[pos];
    applyLayout(kind);
    const std::optional<QVector<MstRow>> rows = Mst1_Rows(kind, QStringLiteral("ｻｸﾚﾑﾏｽﾀｰ(Combo1_Change)"));
    if (!rows) {
        if (runState().WorkAbort) {
            closeScreen();
            return;
        }
        // A kind in use elsewhere leaves the list once the screen has shown one.
        if (s_.listedKind >= 0) {
            s_.kinds.removeAt(pos);
            QSignalBlocker block(Combo1);
            Combo1->removeItem(pos);
            s_.listedKind = -1;
            Combo1->setCurrentIndex(0);
            Combo1_Click();
        } else {
            s_.rows.clear();
            TDBGrid1->setRowCount(0);
            SSPanel1->clear();
        }
        return;
    }
    s_.listedKind = pos;
    s_.rows = *rows;
    reread(std::nullopt);
    ImNumber1->setFocus();
}

void SKRMst1Form::reread(std::optional<int> keepCode)
{
    const MstKind& kind = s_.kinds[s_.listedKind];
    if (auto rows = Mst1_Rows(kind, QStringLiteral("ｻｸﾚﾑﾏｽﾀｰ(Combo1_Change)")))
        s_.rows = *rows;
    QSignalBlocker block(TDBGrid1);
    TDBGrid1->setRowCount(int(s_.rows.size()));
    int current = -1;
    for (int i = 0; i < s_.rows.size(); ++i) {
        const MstRow& r = s_.rows[i];
        QString unit;
        for (const MstRow& u : s_.units)
            if (u.code == r.unit)
                unit = u.name;
        const QString cells[4] = {QString::number(r.code), r.name, unit, r.partCode};
        for (int c = 0; c < 4; ++c)
            TDBGrid1->setItem(i, c, new QTableWidgetItem(cells[c]));
        if (keepCode && r.code == *keepCode && current < 0)
            current = i;
    }
    // A fresh list stands on its first row.
    if (!keepCode && !s_.rows.isEmpty())
        current = 0;
    SSPanel1->setText(Mst1_CountText(kind, int(s_.rows.size())));
    if (current >= 0)
        TDBGrid1->setCurrentCell(current, 0);
    block.unblock();
    RowColChange();
}

void SKRMst1Form::clearEntry()
{
    ImNumber1->setValue(QVariant());
    imText1[0]->clear();
    Combo2->setCurrentIndex(-1);
    imText1[1]->clear();
    entriesSaved(); // an empty entry holds nothing to lose
}

void SKRMst1Form::RowColChange()
{
    const int row = TDBGrid1->currentRow();
    if (row < 0 || row >= s_.rows.size()) {
        clearEntry();
        return;
    }
    const MstRow& r = s_.rows[row];
    ImNumber1->setValue(r.code);
    imText1[0]->setText(r.name);
    if (s_.listedKind >= 0 && s_.kinds[s_.listedKind].parts()) {
        Combo2->setCurrentIndex(Combo2->findData(r.unit));
        imText1[1]->setText(r.partCode);
    }
    entriesSaved(); // the entry shows the stored row
}

MstEntry SKRMst1Form::entry() const
{
    MstEntry e;
    if (!ImNumber1->Value().isNull())
        e.number = int(ImNumber1->Value().toDouble());
    e.name = imText1[0]->text();
    e.unit = Combo2->currentIndex() >= 0 ? Combo2->currentData().toInt() : -1;
    e.partCode = imText1[1]->text();
    return e;
}

void SKRMst1Form::SSCommand1_Click(int index)
{
    if (s_.listedKind < 0)
        return;
    imText1[0]->setText(Mst1_NormalName(imText1[0]->text()));
    const MstKind& kind = s_.kinds[s_.listedKind];
    MstResult res;
    const MstEntry e = entry();
    // The row of the number as the list showed it (none for a number the list did not hold).
    std::optional<MstRow> listed;
    for (const MstRow& r : s_.rows)
        if (e.number && r.code == *e.number) {
            listed = r;
            break;
        }
    switch (index) {
    case 0: {
        res = Mst1_Register(kind, e, listed);
        if (res.changed || (!res.outcome().request.focus && !res.refused))
            reread(e.number);
        break;
    }
    case 1: {
        const int line = TDBGrid1->currentRow();
        res = Mst1_Delete(kind, e, int(s_.rows.size()), listed);
        if (res.changed) {
            reread(std::nullopt);
            const int count = int(s_.rows.size());
            if (count > 0)
                TDBGrid1->setCurrentCell(std::clamp(line == count ? line - 1 : line, 0, count - 1), 0);
        } else if (e.number) {
            reread(e.number);
        }
        break;
    }
    case 3:
        clearEntry();
        ImNumber1->setFocus();
        return;
    default:
        return;
    }
    applyOutcome(res.outcome());
}

void SKRMst1Form::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    // The screen's own close: 終了 has asked already, a failed read leaves nothing to keep.
    entriesSaved();
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::service
