/*
 * Declares a database running SQL, and an error caught as std::exception.
 */
#pragma once
namespace lm::dao
{
class Database
{
public:
    void execute(const QString& sql);
};
class DaoError : public std::exception
{
};
} // namespace lm::dao
