// The practice wallet. The game asks for things through the functions at the end of this file and polls for
// the answers; only the player's own click or key signs anything.
"use strict";

const refused = "400";
const suggestedAccounts = ["athena.wam", "horus.wam", "freya.wam", "leonidas.wam"];

const $ = selector => document.querySelector(selector);

let quantity = "";
let assetIds = "";
let transactionAnswer = "";

function element(tag, properties, ...children) {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
}

function showStep(id) {
    for (const step of document.querySelectorAll("section")) step.hidden = step.id !== id;
    showProblem("");
}

function showProblem(text) {
    $("section:not([hidden]) .problem")?.replaceChildren(text);
}

async function ask(route, body) {
    const post = { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) };
    const response = await fetch("/wallet/" + route, body ? post : {});
    const reply = await response.json();
    if (!response.ok) throw new Error(reply.message);
    return reply;
}

// The second click of a double click has not seen what the first one did: the next step may have put
// another button under it.
function secondOfDoubleClick(event) {
    return event.detail > 1;
}

// Holds the step's buttons while the action runs, and shows what went wrong.
function byPlayer(action) {
    return async event => {
        const buttons = document.querySelectorAll("section:not([hidden]) .buttons button");
        if (!event.isTrusted || secondOfDoubleClick(event) || [...buttons].every(button => button.disabled)) return;
        buttons.forEach(button => button.disabled = true);
        await action().catch(error => showProblem(error.message));
        buttons.forEach(button => button.disabled = false);
    };
}

// ---- Signing in ----

// The account that signed in last, with the key that the ledger wants for its transactions.
function signer() {
    return JSON.parse(localStorage.getItem("signer"));
}

function chooseAccount(name) {
    if ($("#account").value !== name) $("#account").value = name;
    for (const button of $("#accounts").children) button.classList.toggle("chosen", button.value === name);
}

async function askToSignIn(proceed) {
    const known = await ask("accounts").catch(() => []);
    const names = [...new Set([...known, ...suggestedAccounts])].slice(0, suggestedAccounts.length);
    $("#accounts").replaceChildren(...names.map(name =>
        element("button", { value: name, onclick: () => chooseAccount(name) },
                name, element("small", {}, known.includes(name) ? "continue" : "new"))));
    chooseAccount(names[0]);

    const signIn = byPlayer(async () => {
        const account = $("#account").value.trim().toLowerCase();
        localStorage.setItem("signer", JSON.stringify(await ask("sign-in", { account })));
        await proceed(account);
    });
    $("#confirm").onclick = signIn;
    $("#account").onkeydown = event => { if (event.key === "Enter") signIn(event); };
    $("#account").oninput = () => chooseAccount($("#account").value);
    $("#account").onfocus = () => $("#account").select();
    showStep("sign-in");
}

// ---- Transactions ----

function answer(text) {
    transactionAnswer = text;
    showStep("done");
}

// `describe` draws the request for the account's holdings, and gives the rows to list below it.
async function askToApprove(route, request, describe) {
    if (!signer()) return askToSignIn(() => askToApprove(route, request, describe));

    const { account, key } = signer();
    $("#refuse").onclick = event => { if (!secondOfDoubleClick(event)) answer(refused); };
    $("#approve").onclick = byPlayer(async () => answer((await ask(route, { account, key, ...request })).id));
    try {
        const holdings = await ask("holdings?account=" + encodeURIComponent(account));
        const rows = Object.entries({ Account: account, ...describe(holdings) });
        $("#details").replaceChildren(
            ...rows.flatMap(([caption, value]) => [element("dt", {}, caption), element("dd", {}, value)]));
        showStep("approval");
    } catch {
        answer(refused);
    }
}

function assetCard(id, asset = { name: "Not yours", rarity: "" }) {
    const card = element("div", { className: "asset" },
                         element("b", {}, asset.name), element("span", {}, asset.rarity), element("small", {}, "#" + id));
    card.dataset.rarity = asset.rarity;
    return card;
}

// ---- What the game calls ----

function Alogin() {
    askToSignIn(account => {
        $("#updater").value = account;
        showStep("done");
    });
}

function getName() {
    return $("#updater").value;
}

function updateQuantity(text) {
    quantity = text;
}

function transact() {
    askToApprove("deposit", { quantity }, holdings => {
        $("#question").textContent = "Send these tokens to Orvanta?";
        $("#amount").textContent = quantity + " OZMAR";
        return { Balance: holdings.balance, To: holdings.gameAccount, Memo: holdings.depositMemo };
    });
}

function updateAssetId(text) {
    assetIds = text;
}

function blend() {
    askToApprove("burn", { assetIds }, holdings => {
        $("#question").textContent = "Burn these collectibles?";
        $("#assets").replaceChildren(
            ...assetIds.split(";").map(id => assetCard(id, holdings.assets.find(asset => asset.id === id))));
        return { Action: "Burn for a blend", "Can be undone": "No" };
    });
}

function getTransact() {
    return transactionAnswer;
}

$("#login").onclick = Alogin;
