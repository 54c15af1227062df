/*
 * Writes the reservation form's two CP932 scripts and then packs the form's folder into a zip.
 * CarNames_Read yields the rows that WebPackage_Maker turns into script lines, and
 * WebPackage_Build runs the steps in order, stopping at the first failure. The order matters: the
 * archive takes in the files as they are on disk, so the scripts have to be written before it.
 * Failures travel as a false result with a text in *error.
 */
#include "mail/web_package.h"
#include "base/files.h"

#include "platform/codepage/codepage.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/job_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

namespace lm::mail
{

namespace
{

using lm::vb::kCrLf;

// The package's script lines: every text from the data passes Js_Escape, which writes each character
// CP932 lacks as a \\u escape, so the lines always have a CP932 form.
QByteArray cp932Lines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += cp932::encode(l + kCrLf);
    return out;
}

// The form's files are made whole from the shared mail settings and masters, alike on every workstation:
// the web form's exchange files.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    if (File_SaveExchange(path, bytes))
        return true;
    if (error)
        *error = path + QStringLiteral(": ") + QStringLiteral("書き込めません");
    return false;
}

// libarchive writes through these into the archive's save file.
la_ssize_t toSaveFile(struct archive*, void* file, const void* buffer, size_t length)
{
    // QSaveFile::write gives -1 on failure, which libarchive takes as a write error.
    return la_ssize_t(static_cast<QSaveFile*>(file)->write(static_cast<const char*>(buffer), qint64(length)));
}

// Unlike writeWhole, this needs a non-null error that is empty on entry: the text of a file that
// failed to open is kept, and libarchive's own text is used when there is none yet.
bool packForm(const QString& formDir, const QString& zipPath, QString* error)
{
    const QDir dir(formDir);
    QStringList files;
    // The list is taken before the save file is opened, so QSaveFile's temporary file in the same
    // folder cannot get into it.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString suffix = fi.suffix().toLower();
        // Leaving out zip keeps the former mailform.zip from being packed into its successor.
        if (suffix != QLatin1String("txt") && suffix != QLatin1String("exe") &&
            suffix != QLatin1String("zip"))
            files << fi.fileName();
    }
    QSaveFile out(zipPath);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = zipPath + QStringLiteral(": ") + out.errorString();
        return false;
    }
    struct archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_bytes_in_last_block(a, 1); // no padding after the archive
    archive_write_set_options(a, "zip:hdrcharset=UTF-8");
    bool ok = archive_write_open2(a, &out, nullptr, toSaveFile, nullptr, nullptr) == ARCHIVE_OK;
    for (const QString& name : files) {
        if (!ok)
            break;
        QFile in(dir.filePath(name));
        if (!in.open(QIODevice::ReadOnly)) {
            *error = in.fileName() + QStringLiteral(": ") + in.errorString();
            ok = false;
            break;
        }
        const QByteArray data = in.readAll();
        struct archive_entry* e = archive_entry_new();
        archive_entry_set_pathname_utf8(e, name.toUtf8().constData());
        // The size comes from the bytes already read, so header and data agree even if the file
        // grows meanwhile.
        archive_entry_set_size(e, data.size());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_mtime(e, QFileInfo(in).lastModified().toSecsSinceEpoch(), 0);
        // archive_write_data returns the number of bytes taken; a count short of the file's size
        // fails the archive.
        ok = archive_write_header(a, e) == ARCHIVE_OK &&
             archive_write_data(a, data.constData(), size_t(data.size())) == data.size();
        archive_entry_free(e);
    }
    // Closing writes the zip's directory through toSaveFile, so it must come before commit, and a
    // failure here spoils the archive as well.
    if (archive_write_close(a) != ARCHIVE_OK)
        ok = false;
    if (!ok && error->isEmpty())
        *error = zipPath + QStringLiteral(": ") + QString::fromLocal8Bit(archive_error_string(a));
    archive_write_free(a);
    if (!ok) {
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = zipPath + QStringLiteral(": ") + out.errorString();
        return false;
    }
    return true;
}

} // namespace

QString Js_Escape(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\'':
            out += QStringLiteral("\\'");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'<':
            out += QStringLiteral("\\x3C");
            break;
        case u'>':
            out += QStringLiteral("\\x3E");
            break;
        default: {
            bool ok = true;
            cp932::encode(QString(c), &ok);
            if (ok && c.unicode() >= 0x20 && c.unicode() != 0x2028 && c.unicode() != 0x2029)
                out += c;
            else
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        }
    }
    return out;
}

QByteArray WebPackage_MailSend(const QString& address)
{
    return cp932Lines({QStringLiteral("function MailInit()"), QStringLiteral("{"),
                       QStringLiteral("  document.chkfm.action=\"mailto:") + Js_Escape(address) +
                           QStringLiteral("?Subject=車検/整備予約依頼\";"),
                       QStringLiteral("}")});
}

// The names A and B with codes 1 and 2 give maxh=2; then mkdb=new Array(); then mkdb[0]=new
// Array("A","1"); and mkdb[1]=new Array("B","2");
QByteArray WebPackage_Maker(const QList<CarNameRow>& names)
{
    QStringList lines{QStringLiteral("maxh=%1;").arg(names.size()), QStringLiteral("mkdb=new Array();")};
    // Name and code go in by one two-argument arg call, so a "%3" inside a name is not taken for a
    // placeholder.
    for (qsizetype i = 0; i < names.size(); ++i)
        lines << QStringLiteral("mkdb[%1]=new Array(\"%2\",\"%3\");")
                     .arg(i)
                     .arg(Js_Escape(names[i].name), Js_Escape(names[i].code));
    return cp932Lines(lines);
}

bool CarNames_Read(QList<CarNameRow>& names, QString* error)
{
    // Cleared first, so rows are not added to an earlier list. After a failure partway the list
    // may hold the rows read until then.
    names.clear();
    const QString path = storeState().DataBaseDir + QStringLiteral("/各種マスター.mdb");
    try {
        auto db = dao::Database::openKept(path, true);
        dao::Recordset rs =
            db->openQuery(QStringLiteral("SELECT \"名称\", \"コード\" FROM ") +
                          db->qualified(QStringLiteral("M車名")) + QStringLiteral(" ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext())
            names << CarNameRow{rs.value(0).toString(), rs.value(1).toString()};
        rs.close();
        db->close();
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
        return false;
    }
}

bool WebPackage_Build(const QString& dataDir, const QString& address, const QList<CarNameRow>& names,
                      QString* error)
{
    const QString form = dataDir + QStringLiteral("/Form");
    if (!QFileInfo(form).isDir())
        return true;
    // Takes the text even when the caller passes no error, since packForm needs a place to write
    // it.
    QString why;
    const bool ok = writeWhole(form + QStringLiteral("/mailsend.js"), WebPackage_MailSend(address), &why) &&
                    writeWhole(form + QStringLiteral("/maker.js"), WebPackage_Maker(names), &why) &&
                    packForm(form, form + QStringLiteral("/mailform.zip"), &why);
    if (!ok && error)
        *error = why;
    return ok;
}

} // namespace lm::mail
