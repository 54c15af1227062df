/*
 * Searches the customer and vehicle tables of two databases and lets the user pick a vehicle,
 * together with the work to do when called from the board. VehicleSearch_Find gathers the hits in
 * a map keyed by stored vehicle ID, and search copies them into the table row by row, so a row
 * number is also an index into hits_. With the schedule switch on, the hits are marked before they
 * are shown. The choose method copies the selected vehicle's IDs and the action into members and
 * accepts, and the caller reads them afterwards.
 */
#include "lmstool/ui/VehicleSearchDialog.h"

#include "base/config_paths.h"
#include "platform/dao/dao.h"
#include "settings/prtinit_settings.h"
#include "store/accessor_frame.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>
#include <span>

namespace lm
{

namespace
{

// The vehicles of one database: its customers (F顧客) with the chassis number of their vehicle (F車両),
// and vehicles without a customer row.
void collect(JobDb which, const QString& text, QMap<QString, VehicleHit>& found)
{
    int msg = 0;
    if (JobDb_Open(which, msg) != 0)
        return;
    auto db = JobDb_Handle(which);
    if (!db)
        return;
    // Both tables are joined here by vehicle ID before filtering, so a search text that matches
    // only the chassis number still yields a hit with its user and requester.
    QMap<QString, VehicleHit> here;
    // One try covers both tables: an error in the first also skips the second, while the rows read
    // until then still go through the filter below.
    try {
        if (db->hasTable(QStringLiteral("F車両"))) {
            dao::Recordset rs = db->openQuery(QStringLiteral("SELECT \"車両ID\", \"車台番号\" FROM ") +
                                                  db->qualified(QStringLiteral("F車両")),
                                              {}, QStringLiteral("F車両"));
            for (; !rs.eof(); rs.moveNext()) {
                // The index operator creates the hit when the ID is new; when an ID occurs twice
                // in the table, the later row overwrites the earlier one.
                VehicleHit& h = here[rs.value(0).toString()];
                h.carIdDb = rs.value(0).toString();
                h.chassis = rs.value(1).toString();
            }
        }
        if (db->hasTable(QStringLiteral("F顧客"))) {
            dao::Recordset rs =
                db->openQuery(QStringLiteral("SELECT \"車両ID\", \"使用者\", \"依頼者\" FROM ") +
                                  db->qualified(QStringLiteral("F顧客")),
                              {}, QStringLiteral("F顧客"));
            for (; !rs.eof(); rs.moveNext()) {
                VehicleHit& h = here[rs.value(0).toString()];
                h.carIdDb = rs.value(0).toString();
                h.user = rs.value(1).toString();
                h.requester = rs.value(2).toString();
            }
        }
    } catch (const dao::DaoError&) {
        // A table that cannot be read adds nothing to the list.
    }
    // The text is compared with the display form of the ID, not the stored one, and contains is
    // case-sensitive. A match replaces the whole hit an earlier database put under the same ID, so
    // fields of two databases are not mixed.
    for (VehicleHit& h : here) {
        h.carIdDisp = RegNo_Convert(h.carIdDb, 0);
        if (text.isEmpty() || h.carIdDisp.contains(text) || h.user.contains(text) ||
            h.requester.contains(text) || h.chassis.contains(text))
            found.insert(h.carIdDb, h);
    }
}

// The stored vehicle IDs of one table of a database file (none when the file or table is missing).
QSet<QString> idsOf(const QString& file, const QString& table)
{
    QSet<QString> ids;
    const QString path = cfgpath::join(storeState().DataBaseDir, file);
    // A missing file is an ordinary case and gives an empty set, which adds nothing to the union
    // built by the caller.
    if (!QFileInfo::exists(path))
        return ids;
    try {
        auto db = dao::Database::openKept(path, true);
        if (db->hasTable(table)) {
            dao::Recordset rs =
                db->openQuery(QStringLiteral("SELECT \"車両ID\" FROM ") + db->qualified(table), {}, table);
            for (; !rs.eof(); rs.moveNext())
                ids.insert(rs.value(0).toString());
        }
        db->close();
    } catch (const dao::DaoError&) {
        // A schedule that cannot be read marks no vehicle.
    }
    return ids;
}

} // namespace

// Builds the set of scheduled IDs once and then looks up each hit, instead of querying per
// vehicle. The plus joins the IDs of two tables, so a schedule in either one is enough. In the
// second branch each variant other than 1 is treated like 0.
void VehicleSearch_MarkScheduled(QVector<VehicleHit>& hits, int vintraMode, int variant)
{
    const QString index = QStringLiteral("インデックス.mdb");
    QSet<QString> ids;
    if (vintraMode == 0) {
        ids = idsOf(QStringLiteral("サクレム(D).mdb"), QStringLiteral("Fサービス")) +
              idsOf(index, QStringLiteral("Fサービス4300"));
    } else {
        const QString older = QStringLiteral("LM7y0データ.mdb");
        ids = variant == 1
                  ? idsOf(older, QStringLiteral("Fサービス")) + idsOf(index, QStringLiteral("Fサービス7y0"))
                  : idsOf(older, QStringLiteral("F後日整備")) + idsOf(index, QStringLiteral("F後日整備"));
    }
    // Compared by stored ID, the form the schedule tables hold; each hit is written, so an earlier
    // mark is also cleared.
    for (VehicleHit& h : hits)
        h.scheduled = ids.contains(h.carIdDb);
}

QVector<VehicleHit> VehicleSearch_Find(const QString& text)
{
    QMap<QString, VehicleHit> found;
    // The order decides which copy stays: insert replaces an existing key, so a match from the
    // second database takes the place of the first one's.
    collect(JobDb::Kakushu, text, found);
    collect(JobDb::Index, text, found);
    AllDB_Close();
    // The map is ordered by its key, which gives the result its order by stored ID.
    return QVector<VehicleHit>(found.begin(), found.end());
}

VehicleSearchDialog::VehicleSearchDialog(QWidget* parent, int callerKind)
    : QDialog(parent), callerKind_(callerKind)
{
    setWindowTitle(QStringLiteral("車両検索"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    filter_ = new QLineEdit(this);
    filter_->setPlaceholderText(QStringLiteral("登録番号・使用者・依頼者・車台番号"));
    auto* find = new QPushButton(QStringLiteral("検索"), this);
    top->addWidget(filter_, 1);
    top->addWidget(find);
    layout->addLayout(top);
    list_ = new QTableWidget(0, 5, this);
    list_->setHorizontalHeaderLabels({QStringLiteral("車両登録番号"), QStringLiteral("使用者"),
                                      QStringLiteral("依頼者"), QStringLiteral("車台番号"),
                                      QStringLiteral("整備ｽｹｼﾞｭｰﾙ")});
    // The schedule column stays hidden until setScheduleSwitch turns it on.
    list_->setColumnHidden(4, true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->horizontalHeader()->setStretchLastSection(true);
    // A plate holds full-width blanks: it must not break over two lines.
    list_->setWordWrap(false);
    layout->addWidget(list_, 1);
    auto* actions = new QHBoxLayout;
    // Pairs of action code and caption in the order shown, which is not the order of the codes.
    // The code is what choose receives and actionCode returns.
    const std::pair<int, const char16_t*> boardButtons[] = {{2, u"同一性入力"}, {3, u"後日整備"},
                                                            {4, u"車両カルテ"}, {5, u"愛車診断"},
                                                            {7, u"整備履歴"},   {6, u"新規入力"}};
    const std::pair<int, const char16_t*> pickButton[] = {{kPicked, u"選択"}};
    const bool board = callerKind_ == SearchFromBoard;
    // The two arrays differ in length and so in type; viewing both as spans lets one loop build
    // either set of buttons.
    for (const auto& [code, caption] : board ? std::span<const std::pair<int, const char16_t*>>(boardButtons)
                                             : std::span<const std::pair<int, const char16_t*>>(pickButton)) {
        auto* b = new QPushButton(QString::fromUtf16(caption), this);
        // Gives each button a name made from its code, such as "action2", independent of the
        // caption.
        b->setObjectName(QStringLiteral("action%1").arg(code));
        // A plain local copy for the lambda to capture in place of the structured binding.
        const int c = code;
        connect(b, &QPushButton::clicked, this, [this, c] { choose(c); });
        actions->addWidget(b);
    }
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(close);
    layout->addLayout(actions);
    connect(find, &QPushButton::clicked, this, &VehicleSearchDialog::search);
    connect(filter_, &QLineEdit::returnPressed, this, &VehicleSearchDialog::search);
    // A double click stands for the board's first button, code 2, or for the pick with other
    // callers.
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this, board] { choose(board ? 2 : kPicked); });
    resize(640, 420);
}

// Shows or hides the column at once, but rows already listed get their marks only at the next
// search, so the switch and the variant should be set before searching.
void VehicleSearchDialog::setScheduleSwitch(bool on)
{
    scheduleSwitch_ = on;
    list_->setColumnHidden(4, !on);
}

void VehicleSearchDialog::search()
{
    // Surrounding blanks are dropped, so a filter of blanks only lists every vehicle, as an empty
    // one does.
    hits_ = VehicleSearch_Find(filter_->text().trimmed());
    if (scheduleSwitch_)
        VehicleSearch_MarkScheduled(hits_, settings::prtIni().VintraMode(), scheduleVariant_);
    list_->setRowCount(int(hits_.size()));
    for (int i = 0; i < hits_.size(); ++i) {
        list_->setItem(i, 0, new QTableWidgetItem(hits_[i].carIdDisp));
        list_->setItem(i, 1, new QTableWidgetItem(hits_[i].user));
        list_->setItem(i, 2, new QTableWidgetItem(hits_[i].requester));
        list_->setItem(i, 3, new QTableWidgetItem(hits_[i].chassis));
        list_->setItem(i, 4, new QTableWidgetItem(hits_[i].scheduled ? QStringLiteral("有") : QString()));
    }
    // The plate column as wide as the longest plate found.
    list_->resizeColumnToContents(0);
    // Selecting the first hit lets an action button work straight after the search.
    if (!hits_.isEmpty())
        list_->selectRow(0);
}

void VehicleSearchDialog::choose(int action)
{
    const int row = list_->currentRow();
    // Only the new job (6) started from the board goes on without a vehicle, and it leaves the
    // stored IDs as they were, even when a row is selected. For the others a missing selection
    // returns early: the dialog stays open and action_ keeps its value.
    if (action != 6 || callerKind_ != SearchFromBoard) {
        if (row < 0 || row >= hits_.size())
            return;
        carIdDb_ = hits_[row].carIdDb;
        carIdDisp_ = hits_[row].carIdDisp;
    }
    // Set only once the choice is valid; until then action_ is 0, which resultCode reports as 1,
    // no vehicle picked.
    action_ = action;
    accept();
}

} // namespace lm
