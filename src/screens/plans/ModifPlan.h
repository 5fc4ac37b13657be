// The common ground of the two twin screens that modify or erase one recurring
// row of the month in progress: the direct-debit modification (ModifPrel) and
// the forecast modification (ModifPrevi). Both list their rows, take a click,
// ask E / M / F, then re-enter label, monthly amount, number of months and date
// one box at a time, proposing what is stored. A save or an erase acts on the
// clicked record itself, found again by its stored identity.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Echeance.h"
#include "core/Ecritures.h"
#include "core/GenreLigne.h"
#include "core/TableMois.h"
#include "desktop/ui/Screen.h"

namespace plans {

// Every text of one of the two screens, French and English.
struct TextesModif {
    ui::Texte titre;       // window caption
    ui::Texte ecran;       // Label23
    ui::Texte boutons[3];  // toolbar
    ui::Texte disparu;     // the chosen row was changed or erased meanwhile
    ui::Texte erreurBase;  // a write that failed, followed by the engine's code and text
};

class ModifPlan : public ui::Screen {
    Q_OBJECT
public:
    void Form_Load() override;

protected:
    // One month row as it lies in the table (the six fields as stored, not
    // trimmed), with its stored identity.
    using Enreg = quenza::LigneChoisie;

    ModifPlan(ui::App& app, const char* name, const TextesModif& textes, quenza::GenreLigne genre, int hauteurLigne,
              int hauteurMax, const char* retour);

    // The row clicked in the list (its record's number in the month table, its
    // position among the month's rows of the kind, its identity, its label as
    // listed): writes the screen's "Ecrire.ruv" layout; false when it cannot.
    virtual bool EcritChoix(int numero, int position, std::int64_t id, const std::string& libelle) = 0;
    // The identity of the chosen row as "Ecrire.ruv" holds it (0: none).
    virtual std::int64_t IdentiteChoisie() = 0;
    // After the choice is loaded: the layout rewritten when the screen does so.
    virtual bool ChoixCharge(const std::vector<Enreg>& mois, std::size_t indice) = 0;
    // How the monthly amount is written in the left half of the pair.
    virtual quenza::FormeMensuel FormeDuMensuel() const = 0;

    // The month table in progress with the identities of its records, table
    // order; errors leave what was read so far. Sets ResteCompte from record 1.
    std::vector<Enreg> ChargeMois();
    bool EstDeLaSorte(const quenza::LigneMois& l) const;

    const TextesModif& textes_;
    const quenza::GenreLigne genre_;  // the kind of the rows listed

private:
    void Lire();
    void MSFlexGrid1_Click();
    void Toolbar1_ButtonClick(int index);
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void Modification_Load();
    void text1_KeyPress();
    void Text2_KeyPress();
    void text3_KeyPress();
    void text4_KeyPress();
    void Text5_KeyPress();
    void Effacer();

    void AfficheCompte();
    void LigneResume(int k, const QString& titre, const QString& valeur);
    void Montre(ui::EntryBox* boite);
    void LigneDisparue();
    void FichierNonEcrit(const std::string& nom);
    // The new Prix from the amount and months typed (PrixModifie), or nothing
    // after a message.
    std::optional<std::string> PrixSaisi();
    // Runs the change of the chosen record (EcrituresCompte's ModifieEcheance,
    // EffaceEcheance): false after a message when it failed, refused an amount,
    // or the record is gone or no longer holds what was chosen.
    bool Ecrit(const std::function<bool()>& ecriture);

    QLabel* Label1;
    QLabel* Label23;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label22;
    ui::FlexGrid* MSFlexGrid1;
    std::array<QLabel*, 3> Label2{};
    std::array<QLabel*, 3> Label3{};
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    ui::EntryBox* Text3;
    ui::EntryBox* Text4;
    ui::EntryBox* Text5;
    ui::Toolbar* Toolbar1;

    const int hauteurLigne_;
    const int hauteurMax_;
    const std::string retour_;

    // Grid row k (from 1) -> its record's number in the month table and identity.
    std::vector<int> numeros_;
    std::vector<int> positions_;
    std::vector<std::int64_t> ids_;
    // The chosen row: its identity and its lane as loaded (identity 0: none).
    quenza::LigneChoisie choisi_;
};

}  // namespace plans
