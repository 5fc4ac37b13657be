// Modify or erase one forecast of the month in progress; opened from the
// forecast screen, to which it always goes back.
#pragma once

#include "screens/plans/ModifPlan.h"

namespace plans {

class ModifPrevi : public ModifPlan {
    Q_OBJECT
public:
    explicit ModifPrevi(ui::App& app);

protected:
    bool EcritChoix(int numero, int position, std::int64_t id, const std::string& libelle) override;
    std::int64_t IdentiteChoisie() override;
    bool ChoixCharge(const std::vector<Enreg>& mois, std::size_t indice) override;
    quenza::FormeMensuel FormeDuMensuel() const override;
};

}  // namespace plans
