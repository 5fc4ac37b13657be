// Modify or erase one direct debit of the month in progress; opened from the
// direct-debit list, to which it always goes back.
#pragma once

#include "screens/plans/ModifPlan.h"

namespace plans {

class ModifPrel : public ModifPlan {
    Q_OBJECT
public:
    explicit ModifPrel(ui::App& app);

protected:
    bool EcritChoix(int numero, int position, std::int64_t id, const std::string& libelle) override;
    std::int64_t IdentiteChoisie() override;
    bool ChoixCharge(const std::vector<Enreg>& mois, std::size_t indice) override;
    quenza::FormeMensuel FormeDuMensuel() const override;
};

}  // namespace plans
