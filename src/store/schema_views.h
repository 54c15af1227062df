#pragma once
// Views of the job databases: read-only joins that searches run over as if they were tables. Each view
// lives in one database and reads only that database's tables.

#include "platform/dao/dao.h"

#include <QString>
#include <QVector>

namespace lm::schema
{

struct View {
    QString name;
    int database = 0; // DbFlag of the database it lives in
    QString select;   // its SELECT over unqualified tables of that database
};

// DM顧客 (各種データ.mdb): one row per customer's vehicle with what the direct-mail search and lists
// read; DMサービス (サクレム(D).mdb): the service schedule with, per part, its work kind, planned date,
// mail state and the part's count and cost from the service estimate, at fixed positions.
const QVector<View>& jobViews();

// Creates the views of the database `dbFlag` that it lacks or holds in an earlier definition; returns how
// many.
int Schema_CreateViews(dao::Database& db, int dbFlag);

} // namespace lm::schema
