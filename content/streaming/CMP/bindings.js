// The functions that the game calls to fill a page.

function applyColors(colors) {
  document.body.style.background = colors.backgroundColor;
  document.body.style.color = colors.textColor;
}

// Fills a list with a checkbox for each [id, name, checked, fixed].
function showSwitches(listId, command, entries) {
  document.getElementById(listId)?.replaceChildren(...entries.map(([id, name, checked, fixed]) => {
    const box = Object.assign(document.createElement("input"), {type: "checkbox", checked, disabled: fixed});
    box.onchange = () => sendCommand(command, id, box.checked, true);
    const label = document.createElement("label");
    label.append(box, " " + name);
    return label;
  }));
}

function showChoices(listId, command, choices) {
  showSwitches(listId, command, Object.entries(choices).map(([id, given]) => [id, id, given, false]));
}

function groupsChanged(groups) {
  const nameOf = (id) => jsonDataFromFile.groups?.find((group) => group.CustomGroupId === id)?.GroupName ?? id;
  showSwitches("groups", "updateconsentvalueforcategory", groups.map(({CustomGroupId: id, uiControlState: state}) =>
    [id, nameOf(id), state !== "inactive", state === "always active"]));
}

function doDataBinding() {
  applyColors(jsonDataFromFile);
  groupsChanged(jsonDataFromFile.groups ?? []);
}

function bannerColorsChanged(colors) { applyColors(colors); }
function pcColorsChanged(colors) { applyColors(colors); }
function vendorColorsChanged(colors) { applyColors(colors); }
function updateScrollPosition(position) { scrollTo(0, position); }
function refreshDsidInfo(details) { document.getElementById("subject").textContent = Object.values(details).join(" "); }
function sdkListConsentsChanged(choices) { showChoices("sdks", "updateconsentvalueforsdk", choices); }
function reflectUnsavedChanges(choices) { showChoices("vendors", "updateconsentvalueforvendor", choices); }
function reflectUnsavedChangesGoogle(choices) {
  showChoices("ad-partners", "updateconsentvalueforgooglevendor", choices);
}
