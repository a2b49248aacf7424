/*
 * Gives the turn loop a complete set of ports by filling each unset entry with a do-nothing
 * object. The objects are function statics, so the pointers outlive the returned copy and are
 * shared by all callers.
 */
#include "run/RunPorts.h"

RunPorts RunPorts::WithDefaults() const {
  static ICardControl cardControlNone;
  static ICardDeck cardDeckNone;
  static IQuestionText questionNone;
  static ICharacterNameText nameNone;
  static IGameHud hudNone;
  static ISoundPlayer soundNone;
  static IGameDirector directorNone;
  RunPorts p = *this;
  if (!p.cardControl) p.cardControl = &cardControlNone;
  if (!p.cardDeck) p.cardDeck = &cardDeckNone;
  if (!p.questionText) p.questionText = &questionNone;
  if (!p.characterNameText) p.characterNameText = &nameNone;
  if (!p.hud) p.hud = &hudNone;
  if (!p.sound) p.sound = &soundNone;
  if (!p.director) p.director = &directorNone;
  return p;
}
