#pragma once
// The clitic rule editor's template and the pictures of its Show Structure
// button, registered with the editor (RegisterCliticEditors).
void RegisterCliticResources();
