#include "screens/plans/ModifPrel.h"

#include "core/Conventions.h"
#include "core/HandOff.h"

using namespace quenza;

namespace {

// The screen's texts: French, English.
const TextesModif kTextes{
    {"Modif Prelevement", "To modify Taking"},
    {" Quenza Familial ", " Domestic Quenza "},
    {"MODIFICATION DE PRELEVEMENT", "MODIFICATION OF TAKING"},
    {" Compte     ", " Account     "},
    {{"ENREGISTRER", "To RECORD"}, {"REFAIRE", "To REDO"}, {"QUITTER", "To LEAVE"}},
    {{"N°", "N°"}, {"Intitulé", "Intitulé"}, {"Montant", "Montant"}},
    {"PAS DE MODIF POSSIBLE RUBRIQUE VIDE", "NOT OF MODIFICATION POSSIBLE EMPTY CATEGORY"},
    {"Effacer / Modifier / Fin (E / M / F)", "E=To Erase / M=To Modify / F=End"},
    {{"Libelle", "Drawn"},
     {"MONTANT DU REGLEMENT", "BRINGING UP THE REGULATION"},
     {"NOMBRE DE MOIS", "NUMBER OF MONTH"},
     {"DATE", "DATE"}},
    {"Nombre de Mois", "Number of Month"},
    {"Date", "Date"},
    {"Ce prélèvement a été changé ou effacé entre-temps. Choisissez-le à nouveau.",
     "This direct debit was changed or erased meanwhile. Choose it again."},
    {"Le montant doit être un nombre.", "The amount must be a number."},
    {"Montant trop grand : chaque montant doit tenir en 15 caractères.",
     "Amount too large: each amount must fit in 15 characters."},
    {"Le prélèvement n'a pas pu être modifié : ", "The direct debit could not be changed: "},
    {"Ce fichier n'a pas pu être écrit : ", "This file could not be written: "},
};

const char* const kEcrire = "Ecrire.ruv";
const char* const kEnsemble = "Prelevement";

}  // namespace

ModifPrel::ModifPrel(ui::App& app) : ModifPlan(app, "ModifPrel", kTextes, 'P', 320, 6400, "VoirPrelev") {}

// The click hands on the label as listed and the record's identity.
bool ModifPrel::EcritChoix(int, int position, std::int64_t id, const std::string& libelle) {
    return EcrireChoixPrelevement(m.Fichier(kEcrire), {libelle, static_cast<double>(position), kEnsemble, id});
}

std::int64_t ModifPrel::IdentiteChoisie() { return LireChoixPrelevement(m.Fichier(kEcrire)).identite; }

// The choice written again whole: the label as read, the position among the
// month's direct debits, the set's word, the identity.
bool ModifPrel::ChoixCharge(const std::vector<Enreg>& mois, std::size_t indice) {
    int position = 0;
    for (std::size_t i = 0; i < indice; ++i)
        if (EstDeLaSorte(mois[i].ligne)) ++position;
    const ChoixPrelevement lu = LireChoixPrelevement(m.Fichier(kEcrire));
    return EcrireChoixPrelevement(m.Fichier(kEcrire),
                                  {lu.libelle, static_cast<double>(position), kEnsemble, mois[indice].id});
}

// "45.00", ".50".
FormeMensuel ModifPrel::FormeDuMensuel() const { return FormeMensuel::DeuxDecimales; }

QUENZA_SCREEN(ModifPrel)
