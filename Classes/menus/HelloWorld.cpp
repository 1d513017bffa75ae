/*
 * Puts a bare layer into a new scene, which stays empty if the layer fails.
 */
#include "menus/HelloWorld.h"

stagekit::Scene* HelloWorld::scene() {
  stagekit::Scene* scene = stagekit::Scene::create();
  if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer);
  return scene;
}

bool HelloWorld::init() {
  return stagekit::Layer::init();
}
