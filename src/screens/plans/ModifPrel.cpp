#include "screens/plans/ModifPrel.h"

#include "core/Conventions.h"
#include "core/HandOff.h"

using namespace quenza;

namespace plans {

namespace {

// The screen's texts: French, English.
const TextesModif kTextes{
    {"Modif Prelevement", "To modify Taking"},
    {"MODIFICATION DE PRELEVEMENT", "MODIFICATION OF TAKING"},
    {{"ENREGISTRER", "To RECORD"}, {"REFAIRE", "To REDO"}, {"QUITTER", "To LEAVE"}},
    {"Ce prélèvement a été changé ou effacé entre-temps. Choisissez-le à nouveau.",
     "This direct debit was changed or erased meanwhile. Choose it again."},
    {"Le prélèvement n'a pas pu être modifié : ", "The direct debit could not be changed: "},
};

const char* const kEcrire = "Ecrire.ruv";
const char* const kEnsemble = "Prelevement";

}  // namespace

ModifPrel::ModifPrel(ui::App& app) : ModifPlan(app, "ModifPrel", kTextes, GenreLigne::Prelevement, 320, 6400, "VoirPrelev") {}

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

}  // namespace plans
