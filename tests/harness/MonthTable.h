// Builds a month table as a test needs it, then writes it into an account file
// in place of the table's records. No Qt: core tests use it as well as screen
// tests, the screen pictures and the benchmarks.
//
//   harness::MonthTable()
//       .balance("1411.55").previousBalance("1200")          // Reste, MontPrecedent of record 1
//       .reserve("50", MonthTable::reservePair("150", " 450"), "01/11/2025")  // Reserve of records 1 to 3
//       .income("SALAIRE", "2100")                           // Depot, Montant: next income slot
//       .payment("MAISON", "LOYER", "1204518", "650", "05/12/2026")        // a cheque, Poste "X"
//       .payment("ENERGIE", "EDF", "CARTE", "84.20", "08/12/2026", "C")    // a card payment
//       .directDebit("ASSURANCES", "MUTUELLE", 45.5, 12, "10/12/2026")     // "PRELEVEMENT", "P"
//       .forecast("VACANCES", "VOYAGE", 120.25, 10, "01/12/2026")          // "PREVISION", "R"
//       .write(path, "Decembre");
//
// Payment rows (payments, direct debits, forecasts, free rows) take records 1,
// 2, 3... in the order given; income entries take their own slots from record 1
// the same way; the balance, the previous balance and the reserve sit on
// records 1 to 3 beside whatever rows those records carry. The table has as many
// records as the longest of these needs (none for a builder given nothing: an
// empty table), and every column nothing was given for holds "0", as the program
// writes it. set() writes any column of any record for the forms the steps above
// do not make (a NULL cannot be written: the program never stores one).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace harness {

// n blanks, as stored between the halves of a pair.
inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

class MonthTable {
public:
    using Record = std::map<std::string, std::string>;

    // Record 1's balance (Reste) and previous balance (MontPrecedent).
    MonthTable& balance(const std::string& reste);
    MonthTable& previousBalance(const std::string& montPrecedent);

    // The reserve as stored, each text as given: the monthly amount on record 1
    // (MontantReserve), the pair on record 2 (PaireReserve, usually made by
    // reservePair) and the start date on record 3 (DateReserve). An empty date
    // leaves record 3 as it is.
    MonthTable& reserve(const std::string& monthly, const std::string& pair, const std::string& date = "");
    // "accumulated, 17 blanks, still to set aside", as the reserve wizard writes it.
    static std::string reservePair(const std::string& accumulated, const std::string& toSetAside);

    // An income entry on the next income slot: Depot (label) and Montant.
    MonthTable& income(const std::string& label, const std::string& amount);

    // A payment row on the next payment record: a cheque (kind "X", its number),
    // a card payment (number "CARTE", kind "C") or any other kind.
    MonthTable& payment(const std::string& category, const std::string& label, const std::string& number,
                        const std::string& price, const std::string& date = "02/12/2026",
                        const std::string& kind = "X");
    // A direct debit as its creation stores it: NumCheque "PRELEVEMENT", Poste
    // "P", Prix the monthly amount (no sign blank), 30 blanks, then the total
    // still to pay (monthly x months, sign blank kept).
    MonthTable& directDebit(const std::string& category, const std::string& label, double monthly, double months,
                            const std::string& date = "02/12/2026");
    // A forecast as its creation stores it: NumCheque "PREVISION", Poste "R",
    // Prix the monthly amount with its sign blank, 30 blanks, then the total.
    MonthTable& forecast(const std::string& category, const std::string& label, double monthly, double months,
                         const std::string& date = "02/12/2026");
    // A free payment row (all "0") taking the next payment record.
    MonthTable& freeRow();
    // Rows of any columns, each taking the next payment record, in order.
    MonthTable& paymentRows(const std::vector<Record>& list);
    // The columns payment() writes, as a record for paymentRows.
    static Record paymentRecord(const std::string& category, const std::string& label, const std::string& number,
                                const std::string& price, const std::string& date = "02/12/2026",
                                const std::string& kind = "X");

    // Any columns of record n (from 1); the record exists afterwards.
    MonthTable& set(int record, const Record& columns);
    // At least n records (free ones appended).
    MonthTable& records(int n);

    // The records as built, every column named.
    std::vector<Record> rows() const;
    // Replaces every record of the month table `table` of the account file.
    void write(const std::string& dbPath, const std::string& table) const;

    // The Prix pair of a direct debit or a forecast as their creation writes it.
    static std::string directDebitPrice(double monthly, double months);
    static std::string forecastPrice(double monthly, double months);

private:
    Record& at(int record);
    std::vector<Record> records_;
    int nextPayment_ = 1;
    int nextIncome_ = 1;
};

}  // namespace harness
