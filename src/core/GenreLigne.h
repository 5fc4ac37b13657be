// The kind of a payment row of a month table, told by its Poste: the texts the
// writers store, and every reading of a stored Poste. A screen or a core
// routine that asks what a row is asks here. No Qt here.
#pragma once

#include <string>
#include <string_view>

namespace quenza {

// What a writer stores in Poste.
inline constexpr char kPostePaiement[] = "X";     // a payment by cheque or any other means
inline constexpr char kPosteCarte[] = "C";        // a card payment
inline constexpr char kPostePrelevement[] = "P";  // a direct debit
inline constexpr char kPostePrevision[] = "R";    // a forecast
// What a writer stores in NumCheque: the number that makes a payment a card
// payment, and the number of a direct debit and of a forecast.
inline constexpr char kNumeroCarte[] = "CARTE";
inline constexpr char kNumeroPrelevement[] = "PRELEVEMENT";
inline constexpr char kNumeroPrevision[] = "PREVISION";
// The mark of a free row, in its Rubriques (and in its five other payment columns).
inline constexpr char kMarqueLibre[] = "0";

enum class GenreLigne { Aucun, Paiement, Carte, Prelevement, Prevision };

// The Poste of a payment recorded with this number: a card payment when the
// number, blanks removed, is "CARTE"; a payment otherwise.
std::string PostePaiement(const std::string& numCheque);

// The kind of a row as its readers take it: the first character of its Poste
// once the blanks around it are removed, upper case only ("P" and "PX" are
// direct debits, " R" a forecast; "", "0" and "p" are of no kind).
GenreLigne GenreDuPoste(std::string_view poste);

// The kind of a row as the payment modification lists it: the first character
// of its Poste as stored, blanks not removed first, so a Poste that begins
// with a blank (" X") is of no kind.
GenreLigne GenrePremierCaractere(std::string_view poste);

// A payment of either kind, card or other.
inline bool EstPaiement(GenreLigne g) { return g == GenreLigne::Paiement || g == GenreLigne::Carte; }

// The month statement and the twelve months leave out a row whose Poste (as
// loaded, trimmed) ends in "R": the forecasts, and any text ending so ("XR").
// A Poste that only begins with "R" ("RX") is kept.
bool FinitEnPrevision(std::string_view poste);

// A free row: its Rubriques, blanks removed, is "0"; its other columns are not
// looked at.
bool RubriquesLibre(std::string_view rubriques);

}  // namespace quenza
