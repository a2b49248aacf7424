#include "run/RunSession.h"

#include "content/ParseDataManager.h"

RunSession::RunSession(const RunWorld& world, const RunPorts& ports_)
    : ports(ports_.WithDefaults()),
      characterMng(world.userData, world.random),
      situationMng(*world.tables.situationDataParser, *world.tables.characterInfoDataParser,
                   characterMng, world.userData, world.random),
      stateMng(world.playerData, *ports.hud),
      progressMng(
          ProgressManager::Deps{world.tables, world.userData, world.playerData, world.saveMng,
                                characterMng, situationMng, stateMng, world.random},
          ports) {}
