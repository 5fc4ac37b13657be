#include "screens/plans/ModifPrevi.h"

#include "core/Conventions.h"
#include "core/HandOff.h"

using namespace quenza;

namespace {

// The screen's texts: French, English.
const TextesModif kTextes{
    {"Modif Prevision", "To modify Forecasting"},
    {" Quenza Familial ", " Domestic Quenza "},
    {"MODIFICATION DE PREVISION", "MODIFICATION OF FORECASTING"},
    {" Compte     ", " Account     "},
    {{"ENREGISTRER", "To RECORD"}, {"REFAIRE", "To REDO"}, {"RETOUR", "RETURN"}},
    {{"N°", "N°"}, {"Intitulé", "Intitulé"}, {"Montant", "Montant"}},
    {"PAS DE MODIF POSSIBLE RUBRIQUE VIDE", "NOT OF MODIFICATION POSSIBLE EMPTY CATEGORY"},
    {"Effacer / Modifier / Fin (E / M / F)", "E=To Erase / M=To Modify / F=End"},
    {{"Libelle", "Drawn"},
     {"MONTANT DU REGLEMENT", "BRINGING UP THE REGULATION"},
     {"NOMBRE DE MOIS", "NUMBER OF MONTH"},
     {"DATE", "DATE"}},
    {"Nombre de Mois", "Number of Month"},
    {"Date", "Date"},
    {"Cette prévision a été changée ou effacée entre-temps. Choisissez-la à nouveau.",
     "This forecast was changed or erased meanwhile. Choose it again."},
    {"Le montant doit être un nombre.", "The amount must be a number."},
    {"Montant trop grand : chaque montant doit tenir en 15 caractères.",
     "Amount too large: each amount must fit in 15 characters."},
    {"La prévision n'a pas pu être modifiée : ", "The forecast could not be changed: "},
    {"Ce fichier n'a pas pu être écrit : ", "This file could not be written: "},
};

const char* const kEcrire = "Ecrire.ruv";

}  // namespace

ModifPrevi::ModifPrevi(ui::App& app) : ModifPlan(app, "ModifPrevi", kTextes, 'R', 275, 6100, "Prevision") {}

// The click hands on the record's position in the whole month table (its N° less 1) and its identity.
bool ModifPrevi::EcritChoix(int numero, int, std::int64_t id, const std::string&) {
    return EcrireChoixPrevision(m.Fichier(kEcrire), {static_cast<double>(numero - 1), id});
}

std::int64_t ModifPrevi::IdentiteChoisie() { return LireChoixPrevision(m.Fichier(kEcrire)).identite; }

// "Ecrire.ruv" keeps the position written by the click.
bool ModifPrevi::ChoixCharge(const std::vector<Enreg>&, std::size_t) { return true; }

// The amount as a plain number: 45, 45.5, .5.
FormeMensuel ModifPrevi::FormeDuMensuel() const { return FormeMensuel::Nombre; }

QUENZA_SCREEN(ModifPrevi)
