#include "screens/plans/ModifPrevi.h"

#include "core/Conventions.h"
#include "core/HandOff.h"

using namespace quenza;

namespace plans {

namespace {

// The screen's texts: French, English.
const TextesModif kTextes{
    {"Modif Prevision", "To modify Forecasting"},
    {"MODIFICATION DE PREVISION", "MODIFICATION OF FORECASTING"},
    {{"ENREGISTRER", "To RECORD"}, {"REFAIRE", "To REDO"}, {"RETOUR", "RETURN"}},
    {"Cette prévision a été changée ou effacée entre-temps. Choisissez-la à nouveau.",
     "This forecast was changed or erased meanwhile. Choose it again."},
    {"La prévision n'a pas pu être modifiée : ", "The forecast could not be changed: "},
};

const char* const kEcrire = "Ecrire.ruv";

}  // namespace

ModifPrevi::ModifPrevi(ui::App& app) : ModifPlan(app, "ModifPrevi", kTextes, GenreLigne::Prevision, 275, 6100, "Prevision") {}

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

}  // namespace plans
