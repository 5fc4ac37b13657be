// Conversions between numbers and text, the display patterns, the dates shown
// and proposed, the language test, and the Windows-1252 text of the small
// files. No Qt here: the bookkeeping rules are tested without a display.
//
// The numbers here are no money: months, counts, positions in a list, and the
// numbers that Montant.h's readers and writers are built on. Amounts are read,
// computed and written as a Montant (core/Montant.h).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quenza {

// Text to number: blanks, tabs and line feeds are skipped wherever they stand;
// then an optional sign, digits with at most one "." and an optional exponent
// ("E" or "D"); reading stops at the first other character. "12,5" gives 12.
// A text without a leading number gives 0 ("INFINI", "nan", "ABC"); a leading
// number beyond the range of a double gives the largest one, signed ("1e999").
double ValeurTexte(const std::string& text);
// ValeurTexte, and whether the leading number is beyond the range of a double
// ("1e999", "-1E400": the reading then gives the largest one, signed); a text
// that reads as 0 ("INFINI", "NANTES", "inf", "") is no overflow.
struct LectureNombre {
    double valeur = 0;  // ValeurTexte of the text
    bool deborde = false;
};
LectureNombre LitNombre(const std::string& text);
// Every "," becomes "." first, then ValeurTexte: "2,5" gives 2.5. The reading
// of a number of months typed.
double NombreVirgule(const std::string& text);
// The text with every "," made ".": an amount typed with a decimal comma, kept
// as text ("12,5" gives "12.5").
std::string PointDecimal(std::string text);
// Number to text: " 12", "-3", " .5", "-.25", " 1E+16"; up to 15 significant
// digits. The number lines of the hand-off files, months and counts shown.
std::string TexteNombre(double value);
// TexteNombre without its leading blank.
std::string TexteNombreTrim(double value);
// The system's decimal separator, a leading zero, no leading blank: "12,5", "0,5".
std::string TexteNombreLocal(double value);

// Renders value with a display pattern made of "#" and "0" digit places, one "."
// and literal characters (blanks, "€", "£", words): "### ### ### ##0.00 €",
// "####0". A value that is not finite renders "": no figure. Rounded on the
// 15-significant-digit form of the value, halves away from zero.
std::string FormatPattern(double value, const std::string& pattern);

// The system's decimal separator (LC_NUMERIC of the process): "," or ".".
// A locale whose separator is not one ASCII character gives ".".
char SeparateurDecimal();
// Test seam: fixes the separator that SeparateurDecimal returns, whatever the
// locale, until RetablitSeparateurDecimal gives the locale's back.
void FixeSeparateurDecimal(char separateur);
void RetablitSeparateurDecimal();

// The language test: exactly "Français" selects French.
bool EstFrancais(const std::string& langue);

// Dates. "Today" is passed in, so that tests fix it.
using Date = std::chrono::year_month_day;
// "dd/mm/yyyy" in French, "mm/dd/yyyy" in English.
std::string DateDuJour(const Date& today, bool francais);
// "LUNDI 14 DÉCEMBRE 2026" in French, "DECEMBER 14 MONDAY 2026" in English,
// upper case (accents kept: "FÉVRIER", "AOÛT"), names fixed in the program.
std::string DateLongue(const Date& today, bool francais);
// The four-digit year "yyyy".
std::string Annee(const Date& today);

// Windows-1252 <-> UTF-8 at the boundary of the small text files.
std::string Cp1252VersUtf8(const std::string& bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string Utf8VersCp1252(const std::string& text);
// Every character of the UTF-8 text comes back unchanged from Windows-1252:
// what a person may type, since every typed text passes through those files.
bool TientEnCp1252(const std::string& text);

// Upper case as typed into an entry box (UTF-8 in, UTF-8 out; accented letters too).
std::string Majuscules(const std::string& text);
// Leading and trailing blanks removed (spaces only, as the program's Trim).
std::string Trim(const std::string& text);
// The same, as a view into text.
std::string_view SansBlancs(std::string_view text);

}  // namespace quenza
