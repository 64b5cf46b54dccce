#pragma once

#include "fight/effects/SkillParticle.h"

// A particle skill whose burst restarts from its beginning at each launch and whose strikes
// never push: the first maxCollisionNumber land as combo hits, later ones without damage.
class SkillParMigra : public SkillParticle {
protected:
    void Play() override;
    void Strike(BaseController& target) override;
};
