#pragma once
// The controllers the start registers for the first screens ("/splash", "/onboarding", the tab shell
// "/") before any page exists; the pages themselves are in the route table.

/// The splash, onboarding and navigation controllers, registered once for the process.
void registerFirstScreenControllers();
