/*
 * Builds the records of a month table in memory, then writes them over a table of an account file.
 * Records are held in `records_` and numbered from 1; `set` merges columns into a record, and
 * `records` grows the list as needed. Payment rows and income entries each keep their own
 * next-record counter. `rows` fills every missing column with "0", and `write` deletes the table's
 * old rows and adds these, inside one transaction.
 */
#include "harness/MonthTable.h"

#include "core/Conventions.h"
#include "core/TableMois.h"
#include "base/db/Database.h"

namespace harness {

MonthTable::Record& MonthTable::at(int record) {
    // Grows the list first so that index record - 1 exists; record counts from 1.
    records(record);
    return records_[static_cast<std::size_t>(record - 1)];
}

MonthTable& MonthTable::records(int n) {
    // Only grows: records(2) on five records keeps all five. New records stay empty maps until
    // rows() fills them.
    if (n > static_cast<int>(records_.size())) records_.resize(static_cast<std::size_t>(n));
    return *this;
}

MonthTable& MonthTable::set(int record, const Record& columns) {
    records(record);
    // Merges rather than replaces: columns not named keep earlier values, and a column given again
    // takes the later value, so balance() and the first payment() can both sit on record 1.
    for (const auto& [column, value] : columns) at(record)[column] = value;
    return *this;
}

MonthTable& MonthTable::balance(const std::string& reste) { return set(1, {{"Reste", reste}}); }

MonthTable& MonthTable::previousBalance(const std::string& montPrecedent) {
    return set(1, {{"MontPrecedent", montPrecedent}});
}

std::string MonthTable::reservePair(const std::string& accumulated, const std::string& toSetAside) {
    return quenza::FaitPaire(accumulated, toSetAside, quenza::kBlancsPaireReserve);
}

MonthTable& MonthTable::reserve(const std::string& monthly, const std::string& pair, const std::string& date) {
    set(1, {{"Reserve", monthly}});
    set(2, {{"Reserve", pair}});
    if (!date.empty()) set(3, {{"Reserve", date}});
    return *this;
}

MonthTable& MonthTable::income(const std::string& label, const std::string& amount) {
    // nextIncome_ runs apart from nextPayment_, so the first income and the first payment both
    // land on record 1.
    return set(nextIncome_++, {{"Depot", label}, {"Montant", amount}});
}

MonthTable& MonthTable::payment(const std::string& category, const std::string& label, const std::string& number,
                                const std::string& price, const std::string& date, const std::string& kind) {
    return set(nextPayment_++, paymentRecord(category, label, number, price, date, kind));
}

MonthTable::Record MonthTable::paymentRecord(const std::string& category, const std::string& label,
                                             const std::string& number, const std::string& price,
                                             const std::string& date, const std::string& kind) {
    return {{"Rubriques", category}, {"Libelle", label}, {"NumCheque", number},
            {"Prix", price},         {"Date", date},     {"Poste", kind}};
}

std::string MonthTable::directDebitPrice(double monthly, double months) {
    // The total is monthly × months, e.g. 45.5 × 12 = 546. The monthly text goes through
    // TexteNombreTrim here but TexteNombre in forecastPrice.
    return quenza::FaitPaire(quenza::TexteNombreTrim(monthly), quenza::TexteNombre(monthly * months), quenza::kBlancsPairePlan);
}

std::string MonthTable::forecastPrice(double monthly, double months) {
    return quenza::FaitPaire(quenza::TexteNombre(monthly), quenza::TexteNombre(monthly * months), quenza::kBlancsPairePlan);
}

MonthTable& MonthTable::directDebit(const std::string& category, const std::string& label, double monthly,
                                    double months, const std::string& date) {
    return payment(category, label, "PRELEVEMENT", directDebitPrice(monthly, months), date, "P");
}

MonthTable& MonthTable::forecast(const std::string& category, const std::string& label, double monthly,
                                 double months, const std::string& date) {
    return payment(category, label, "PREVISION", forecastPrice(monthly, months), date, "R");
}

// Takes a record without naming any column, so rows() gives it "0" everywhere.
MonthTable& MonthTable::freeRow() { return records(nextPayment_++); }

std::vector<MonthTable::Record> MonthTable::rows() const {
    std::vector<Record> out = records_;
    for (Record& record : out)
        for (const auto& column : quenza::ColonnesMois()) record.try_emplace(column, "0");
    return out;
}

MonthTable& MonthTable::paymentRows(const std::vector<Record>& list) {
    for (const Record& row : list) set(nextPayment_++, row);
    return *this;
}

void MonthTable::write(const std::string& dbPath, const std::string& table) const {
    auto base = db::Database::open(dbPath);
    db::Transaction transaction(*base);
    {
        // Scoped so that this recordset is closed before the recordset for the new rows is opened.
        db::Recordset old(*base, db::Selection{table, {}});
        for (old.MoveFirst(); !old.EOF_(); old.MoveNext()) old.Delete();
    }
    db::Recordset rs(*base, db::Selection{table, {}});
    for (const Record& record : rows()) {
        rs.AddNew();
        for (const auto& [column, value] : record) rs.Set(column, value);
        rs.Update();
    }
    transaction.commit();
}

}  // namespace harness
