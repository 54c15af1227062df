/*
 * Decides whether a typed ID and password pair approves, either against one expected pair or
 * against the issuer rows in order, and hands the outcome to the dialog. A refusal is a default
 * result, so the caller tells it by result 0.
 */
#include "lmstool/id_password.h"

namespace lm
{
namespace
{

// Compares two texts in a time that does not depend on where they first differ.
bool sameText(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    char16_t diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= char16_t(a[i].unicode() ^ b[i].unicode());
    return diff == 0;
}

bool matches(const QString& expectedId, const QString& expectedPassword, const QString& id,
             const QString& password)
{
    if (expectedId.isEmpty() || expectedPassword.isEmpty())
        return false;
    // The single & runs both comparisons even when the ID already differs; && would skip the
    // password and make the time show which half failed.
    return sameText(expectedId, id) & sameText(expectedPassword, password);
}

} // namespace

IdPasswordResult IdPassword_Check(const IdPasswordRequest& request, const QString& loginId,
                                  const QString& password)
{
    if (loginId.isEmpty() || password.isEmpty())
        return {};
    if (!request.issuerMode)
        return matches(request.expectedId, request.expectedPassword, loginId, password)
                   ? IdPasswordResult{1, request.expectedId}
                   : IdPasswordResult{};
    for (const IdPasswordPerson& p : request.issuers)
        if (matches(p.loginId, p.password, loginId, password))
            return {1, p.loginId};
    return {};
}

ScreenOutcome<> IdPassword_Ok(const IdPasswordRequest& request, const QString& typedId,
                              const QString& password, IdPasswordResult& answer)
{
    // Only the ID is trimmed; blanks around the password count. An ID of blanks alone becomes
    // empty and is refused.
    answer = IdPassword_Check(request, typedId.trimmed(), password);
    return ScreenOutcome<>::close();
}

} // namespace lm
